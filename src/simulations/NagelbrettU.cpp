#include "NagelbrettU.h"

#include <algorithm>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QThread>
#include <QTimer>
#include <vector>

#include "KeyFigures.h"
#include "NagelbrettDlgU.h"
#include "frame/Help.h"
#include "frame/RunController.h"
#include "frame/Widgets.h"
#include "toolkit/FixedText.h"
#include "toolkit/GlobalU.h"
#include "toolkit/Probability.h"
#include "toolkit/Random.h"

static void InitGaltonResources() { Q_INIT_RESOURCE(zenoval); }

namespace zenoval {
namespace {

const QColor Maroon(128, 0, 0);
const QColor Navy(0, 0, 128);

// A group box with one label filling it, centred, Arial 19 pixels bold.
QLabel* BoxLabel(QGroupBox* box, const QString& name) {
    auto* label = new QLabel(QStringLiteral("0"), box);
    label->setObjectName(name);
    label->setGeometry(2, 16, box->width() - 4, box->height() - 18);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(WindowFont(19, true));
    return label;
}

QGroupBox* InfoBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->hide();
    return box;
}

QImage Picture(const QString& resource, const std::function<QImage()>& drawn) {
    QImage image(resource);
    if (image.isNull()) {
        InitGaltonResources();
        image = QImage(resource);
    }
    if (image.isNull()) image = drawn();
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TfrmNagelbrett::TfrmNagelbrett()
    : ModuleWindow(QStringLiteral("frmNagelbrett"), QStringLiteral("Nagelbrett"), {1016, 722}, HelpTopic::Nagelbrett,
                   HelpTopic::NagelbrettMenu) {
    QWidget* c = Client();
    pnlUeberschrift = new Panel(c, QStringLiteral("pnlUeberschrift"), QRect(5, 5, 1005, 50));
    lblOben = new QLabel(pnlUeberschrift);
    lblOben->setObjectName(QStringLiteral("lblOben"));
    lblOben->setGeometry(10, 2, 990, 46);
    lblOben->setWordWrap(true);
    lblOben->setAlignment(Qt::AlignVCenter | Qt::AlignHCenter);

    grpAktuell = InfoBox(c, QStringLiteral("grpAktuell"), QStringLiteral(" Aktueller Versuch "), QRect(5, 60, 330, 50));
    lblAktuell = BoxLabel(grpAktuell, QStringLiteral("lblAktuell"));
    grpWahr = InfoBox(c, QStringLiteral("grpWahr"), QStringLiteral(" Wahrscheinlichkeit nach rechts "),
                      QRect(370, 60, 330, 50));
    lblWahr = BoxLabel(grpWahr, QStringLiteral("lblWahr"));
    grpWH = InfoBox(c, QStringLiteral("grpWH"), QStringLiteral(" Anzahl der Wiederholungen "), QRect(760, 60, 250, 50));
    lblWH = BoxLabel(grpWH, QStringLiteral("lblWH"));
    QPalette black = lblWH->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblWH->setPalette(black);

    // The board, the ball and the table share the one picture under the heading.
    pntTab = new BufferedPaintBox(c, QStringLiteral("pntTab"),
                                  QRect(GaltonBoxOrigin.x, GaltonBoxOrigin.y, GaltonBoxWidth, GaltonBoxHeight), QColor());
    pntTab->onDraw = [this](QPainter& p) {
        if (!GlobalState().StartValuesSet) return;
        DrawGaltonPicture(p, board_, Snapshot(), sprite_);
    };

    imgK = Picture(QStringLiteral(":/galton_ball.png"), [] { return MakeBallPicture(1); });
    imgS = Picture(QStringLiteral(":/galton_mask.png"), [] { return MakeBallMask(1); });
    imgK2 = Picture(QStringLiteral(":/galton_ball_2x.png"), [] { return MakeBallPicture(2); });
    imgS2 = Picture(QStringLiteral(":/galton_mask_2x.png"), [] { return MakeBallMask(2); });

    AddFormularMenu(QStringLiteral("Galtonbrett"), QStringLiteral("&Speichern"));
    AddTableItem();
    AddMenuAction(menuBar(), QStringLiteral("Startwerte"), QStringLiteral("&Startwerte"), [this] { StartwerteClick(); });
    AddMenuAction(menuBar(), QStringLiteral("Simulation"), QStringLiteral("S&imulation"), [this] { SimulationClick(); });
    AddMenuAction(menuBar(), QStringLiteral("Kennzahlen"), QStringLiteral("&Kennzahlen"), [this] { KennzahlenClick(); })
        ->setEnabled(false);
    AddErklaerungMenu();
    QAction* stoppen = AddMenuAction(menuBar(), QStringLiteral("Stoppen"), QStringLiteral("Berechnung anhalten"),
                                     [this] { StoppenClick(); });
    stoppen->setVisible(false);
    run_ = new RunController(this, stoppen, {Action(QStringLiteral("menSchliessen"))});
    SetRunController(run_);
}

TfrmNagelbrett::~TfrmNagelbrett() {
    SetRunController(nullptr);
}

void TfrmNagelbrett::closeEvent(QCloseEvent* event) {
    for (ModalDialog* dialog : {startValues_.data(), kennzahlen_.data()})
        if (dialog && dialog->isVisible() && dialog->parentWidget() == this) dialog->close();
    ModuleWindow::closeEvent(event);
}

std::optional<CsvTable> TfrmNagelbrett::CsvExport() const {
    if (!GlobalState().ResultsPresent) return std::nullopt;
    const GaltonBoard& b = board_;
    const std::int32_t R = std::clamp(b.PinRows, 1, MaxPinRows);
    CsvRow rechts{"Rechts"}, anzahl{"Anzahl"}, simuliert{"Simuliert in %"}, berechnet{"Berechnet in %"};
    for (std::int32_t k = 0; k <= R; ++k) {
        const std::int32_t count = b.RightCounts[static_cast<std::size_t>(k)];
        rechts.push_back(k);
        anzahl.push_back(count);
        // Divided last, so that the share is the double nearest the exact ratio.
        simuliert.push_back(b.Balls > 0 ? 100.0 * count / b.Balls : 0.0);
        berechnet.push_back(static_cast<float>(
            static_cast<long double>(BinomProb(R, k, b.RightProbability, BinomPrecision::IntegerCoefficient)) * 100));
    }
    return CsvTable{{rechts, anzahl, simuliert, berechnet}};
}

void TfrmNagelbrett::SetStartValuesDialog(TfrmNagelbrettDlg* dialog) { startValues_ = dialog; }

void TfrmNagelbrett::SetHeading(const QString& text, const QColor& color, int pixelSize, Qt::Alignment alignment) {
    QPalette palette = lblOben->palette();
    palette.setColor(QPalette::WindowText, color);
    lblOben->setPalette(palette);
    lblOben->setFont(WindowFont(pixelSize, true));
    lblOben->setAlignment(alignment | Qt::AlignVCenter);
    lblOben->setText(text);
}

void TfrmNagelbrett::FormActivate() {
    ModuleWindow::FormActivate();
    SeedForActivation();
    SharedRunState& g = GlobalState();
    g.StartValuesSet = false;
    g.EscapePressed = false;
    g.NotPaused = true;
    g.ResultsPresent = false;
    board_.BoardCentreX = pntTab->width() / 2 + 50;
    ResetBall(board_);
    g.StepDelay = 1;
    Action(QStringLiteral("Simulation"))->setEnabled(false);
    Action(QStringLiteral("Drucken"))->setEnabled(false);
    Action(QStringLiteral("Speichern"))->setEnabled(false);
    grpAktuell->hide();
    grpWH->hide();
    grpWahr->hide();
    SetHeading(QStringLiteral("Nagelbrett–Simulation"), Maroon, 32, Qt::AlignHCenter);
    snapshotValid_ = false;
    BallBitmap = QImage();
    pntTab->Invalidate();
    // The start values are asked for once the window is on the screen.
    QTimer::singleShot(0, this, [this] { StartwerteClick(); });
}

void TfrmNagelbrett::FormDeactivate() {
    ModuleWindow::FormDeactivate();
    BoardSnapshot = QImage();
    BallBitmap = QImage();
    snapshotValid_ = false;
}

void TfrmNagelbrett::StartwerteClick() {
    SharedRunState& g = GlobalState();
    g.StartValuesSet = false;
    g.ResultsPresent = false;
    Action(QStringLiteral("Simulation"))->setEnabled(false);
    Action(QStringLiteral("Kennzahlen"))->setEnabled(false);
    g.DialogCancelled = false;
    if (startValues_) startValues_->ShowModalFor(this);
    grpWH->hide();
    grpAktuell->hide();
    grpWahr->hide();

    const GaltonValues& v = GaltonStartValues();
    const std::int32_t N = g.Repetitions;
    // A number of balls that did not pass the check never reaches a run.
    if (g.DialogCancelled || !RepetitionsValid(N)) {
        SetHeading(QStringLiteral("Nagelbrett–Simulationen"), Maroon, 32, Qt::AlignHCenter);
        Action(QStringLiteral("Simulation"))->setEnabled(false);
        Action(QStringLiteral("Drucken"))->setEnabled(false);
        Action(QStringLiteral("Speichern"))->setEnabled(false);
    } else {
        lblAktuell->setText(QStringLiteral("0"));
        board_.RightCounts.fill(0);
        board_.PinRows = std::clamp(v.PinRows, 1, MaxPinRows);
        board_.RightProbability = v.RightProbability;
        board_.ShowCoefficients = v.ShowCoefficients;
        board_.Balls = N;
        ResetBall(board_);
        lblOben->hide();
        SetHeading(QString(), Navy, 16, Qt::AlignLeft);
        g.StartValuesSet = true;  // the board is drawn from here on
        DrawBoard();
        grpWH->show();
        grpAktuell->show();
        grpWahr->show();
        lblWH->setText(QString::number(N));
        lblWahr->setText(FixedText(board_.RightProbability, 2));
        Action(QStringLiteral("Simulation"))->setEnabled(true);
        const QString R = QString::number(board_.PinRows);
        lblOben->setText(QStringLiteral("Eine Kugel trifft auf ") + R + QStringLiteral(" Stiftreihe") +
                         (board_.PinRows == 1 ? QString() : QStringLiteral("n")) +
                         QStringLiteral(" und wird dabei mit p = ") + FixedText(board_.RightProbability, 2) +
                         QStringLiteral(" nach rechts abgelenkt. Die Anzahl der Wegstrecken nach rechts kann ") +
                         QStringLiteral("dabei die Werte 0 ") + QStringLiteral("–") + QStringLiteral(" ") + R +
                         QStringLiteral(" annehmen. Eine Simulation führt diesen Vorgang ") + QString::number(N) +
                         QStringLiteral(" mal durch."));
        lblOben->show();
        Action(QStringLiteral("Drucken"))->setEnabled(false);
        Action(QStringLiteral("Speichern"))->setEnabled(false);
    }
    pntTab->Invalidate();
}

void TfrmNagelbrett::SimulationClick() {
    SharedRunState& g = GlobalState();
    if (run_->Active() || !g.StartValuesSet || !RepetitionsValid(board_.Balls)) return;
    run_->Begin();
    g.ResultsPresent = false;
    pntTab->Invalidate();
    touched_ = QRegion();
    g.ResultsPresent = true;
    RunBalls();
    run_->End();
    Action(QStringLiteral("Drucken"))->setEnabled(true);
    Action(QStringLiteral("Speichern"))->setEnabled(true);
    Action(QStringLiteral("Kennzahlen"))->setEnabled(true);
}

void TfrmNagelbrett::RunBalls() {
    const int delay = GlobalState().StepDelay;
    GaltonRunSteps steps;
    steps.moved = [this, delay] {
        DrawBall();
        if (delay > 0) {
            // The step is on the screen for the length of the pause. Without
            // a pause the screen catches up after each row.
            pntTab->repaint(BallSquareRect(board_));
            QThread::msleep(static_cast<unsigned long>(delay));
        }
    };
    steps.rowDone = [this] {
        DrawBall();
        run_->ProcessEvents();
    };
    steps.landed = [this] { EraseBall(); };
    steps.counted = [this](std::int32_t i) {
        lblAktuell->setText(QString::number(i));
        if (run_->PollEscape()) {
            // The table agrees with the number of balls shown.
            RepaintAfterBall();
            return false;
        }
        run_->ProcessEvents();
        if (run_->state() == RunController::State::Paused) {
            DrawBall();  // the ball waits at its start
            if (!run_->Step(0)) {
                RepaintAfterBall();
                return false;
            }
        }
        RepaintAfterBall();
        return true;
    };
    RunGaltonBoard(board_, Random(), steps);
}

void TfrmNagelbrett::StoppenClick() { run_->TogglePause(); }

void TfrmNagelbrett::KennzahlenClick() {
    if (board_.Balls <= 0) return;
    const std::int32_t R = board_.PinRows;
    const float p = board_.RightProbability;
    const std::vector<std::int32_t> counts(board_.RightCounts.begin(), board_.RightCounts.begin() + R + 1);
    StoreKeyFigures(ComputeKeyFigures(counts, board_.Balls, [R, p](std::int32_t k) {
        return BinomProb(R, k, p, BinomPrecision::IntegerCoefficient);
    }));
    if (kennzahlen_) kennzahlen_->ShowModalFor(this);
}

void TfrmNagelbrett::PrepareSprite() {
    const qreal dpr = pntTab->devicePixelRatioF();
    if (dpr == spriteRatio_ && !sprite_.ball.isNull()) return;
    sprite_ = SpriteFor(imgK, imgS, imgK2, imgS2, dpr);
    spriteRatio_ = dpr;
}

const QImage& TfrmNagelbrett::Snapshot() {
    const qreal dpr = pntTab->devicePixelRatioF();
    if (!snapshotValid_ || BoardSnapshot.isNull() || BoardSnapshot.devicePixelRatio() != dpr) {
        BoardSnapshot = MakeBoardSnapshot(board_, pntTab->palette().color(QPalette::Window), dpr);
        snapshotValid_ = true;
    }
    PrepareSprite();
    return BoardSnapshot;
}

void TfrmNagelbrett::DrawBoard() {
    snapshotValid_ = false;
    pntTab->Invalidate();
}

void TfrmNagelbrett::CopySquare(const QImage& square, QRect at) {
    touched_ += at;
    pntTab->Draw(
        [&square, at](QPainter& p) {
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QPointF(at.topLeft()), square);
        },
        at);
}

void TfrmNagelbrett::RepaintAfterBall() {
    // Drawn afresh from the state where anything can have changed since the
    // last whole picture: the ball's path (with the coefficients it passed
    // over), its start and the table. The rest of the picture is the same.
    const std::int32_t R = board_.PinRows;
    const QRect table(TableLeft(board_.BoardCentreX, R), TableTop(R), TableColumnWidth * (R + 2) + 1,
                      4 * TableRowHeight + 2);
    const QRegion region = touched_ + table + BallSquareRect(board_);
    touched_ = QRegion();
    const QColor background = pntTab->palette().color(QPalette::Window);
    pntTab->Draw(
        [&](QPainter& p) {
            p.setClipRegion(region);
            p.fillRect(region.boundingRect(), background);
            DrawGaltonPicture(p, board_, Snapshot(), sprite_);
        },
        table);
    pntTab->update(region);
}

void TfrmNagelbrett::DrawBall() {
    const QRect at = BallSquareRect(board_);
    ComposeBall(BallBitmap, Snapshot(), at, sprite_);
    CopySquare(BallBitmap, at);
}

void TfrmNagelbrett::EraseBall() {
    ComposeBackground(BallBitmap, Snapshot());
    CopySquare(BallBitmap, BallSquareRect(board_));
}

}  // namespace zenoval
