#include "Widgets.h"
#include <QCoreApplication>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <map>
#include <utility>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPen>
#include <QVariant>

#include "toolkit/FontU.h"
#include "toolkit/GlobalDraw.h"

namespace zenoval {

DrawnPicture::DrawnPicture(QWidget* parent, const QString& name, QRect geometry,
                           std::function<void(QPainter&)> draw)
    : QLabel(parent), draw_(std::move(draw)) {
    setObjectName(name);
    setGeometry(geometry);
    DrawForCurrentRatio();
}

void DrawnPicture::DrawForCurrentRatio() {
    setPixmap(QPixmap::fromImage(DrawAtPixelRatio(size(), devicePixelRatioF(), draw_)));
}

void DrawnPicture::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another ratio: drawn afresh rather than stretched.
    if (pixmap().devicePixelRatio() != devicePixelRatioF()) DrawForCurrentRatio();
    QLabel::paintEvent(event);
}

QString ResultDescription(const QString& resultMarkup) {
    return resultMarkup.isEmpty() ? QCoreApplication::translate("Widgets", "noch keine Wahrscheinlichkeit berechnet")
                                  : FormulaPlainText(resultMarkup);
}

namespace {

AssistiveEventWatcher& Watcher() {
    static AssistiveEventWatcher watcher;
    return watcher;
}

// Whether anyone hears the program's own events: an assistive tool, or a watcher.
bool Listened() { return QAccessible::isActive() || Watcher(); }

void SendToAssistiveTools(QAccessibleEvent* event) {
    if (Watcher()) Watcher()(*event);
    QAccessible::updateAccessibility(event);
}

}  // namespace

void WatchAssistiveEvents(AssistiveEventWatcher watcher) { Watcher() = std::move(watcher); }

namespace {

// What a box carries for assistive tools beside its describe: its table, an
// announcement, and when its text was last sent (a run repaints its boxes
// many times a second; a reader hears a changed text at most every 300 ms).
class AccessibleExtras : public QObject {
public:
    explicit AccessibleExtras(QWidget* box) : QObject(box) {
        setObjectName(QStringLiteral("zenovalAccessibleExtras"));
        later.setSingleShot(true);
    }
    DescribeTable table;
    QString announcement;
    QString announcedWith;  // the box's text when the announcement was made
    QElapsedTimer sinceSent;
    QTimer later;
};

AccessibleExtras* ExtrasOf(const QObject* box, bool make = false) {
    auto* extras = box->findChild<AccessibleExtras*>(QStringLiteral("zenovalAccessibleExtras"), Qt::FindDirectChildrenOnly);
    if (!extras && make && box->isWidgetType())
        extras = new AccessibleExtras(static_cast<QWidget*>(const_cast<QObject*>(box)));
    return extras;
}

const Describe* DescribeOf(QObject* object) {
    if (auto* box = qobject_cast<PaintBox*>(object)) return &box->describe;
    return nullptr;
}

class DescribedBox;

// One cell of a box's table (row -1: a column header, column -1: a row header).
class TableCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TableCell(DescribedBox* table, int row, int column) : table_(table), row_(row), column_(column) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        return row_ < 0 ? QAccessible::ColumnHeader : column_ < 0 ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }
    // Table cell
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    DescribedBox* table_;
    int row_, column_;
};

// A paint box as assistive tools see it: a text, read from its describe, and
// where it shows a table, that table's rows and cells.
class DescribedBox : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleTableInterface {
public:
    explicit DescribedBox(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    ~DescribedBox() override { ForgetCells(); }

    QAccessible::Role role() const override { return Table() ? QAccessible::Table : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override {
        const Describe* describe = DescribeOf(widget());
        if (!describe || !*describe || (t != QAccessible::Name && t != QAccessible::Description))
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        const QString now = (*describe)();
        if (t == QAccessible::Name) {
            const AccessibleExtras* extras = ExtrasOf(widget());
            if (extras && !extras->announcement.isEmpty() && extras->announcedWith == now)
                return extras->announcement + QStringLiteral(". ") + now;
        }
        return now;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::TableInterface && Table()) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Children: the cells of the table, row by row; none for a text.
    int childCount() const override {
        const TableContent c = Content();
        return static_cast<int>(c.cells.size()) * static_cast<int>(c.columnHeaders.size());
    }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (columns <= 0 || index < 0 || index >= childCount()) return nullptr;
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::Cell) return -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The text: what the box shows, as one read-only text.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Whole().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        const TableContent c = Content();
        if (row < -1 || column < -1 || row >= static_cast<int>(c.cells.size()) || column >= c.columnHeaders.size() ||
            (row < 0 && column < 0))
            return nullptr;
        auto& cells = const_cast<DescribedBox*>(this)->cells_;
        const auto key = std::make_pair(row, column);
        auto found = cells.find(key);
        if (found == cells.end()) {
            auto* cell = new TableCell(const_cast<DescribedBox*>(this), row, column);
            found = cells.emplace(key, QAccessible::registerAccessibleInterface(cell)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int columnCount() const override { return static_cast<int>(Content().columnHeaders.size()); }
    int rowCount() const override { return static_cast<int>(Content().cells.size()); }
    QString columnDescription(int column) const override { return Content().columnHeaders.value(column); }
    QString rowDescription(int row) const override { return Content().rowHeaders.value(row); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

    TableContent Content() const {
        const AccessibleExtras* extras = ExtrasOf(widget());
        return extras && extras->table ? extras->table() : TableContent();
    }
    QString CellText(int row, int column) const {
        const TableContent c = Content();
        if (row < 0) return c.columnHeaders.value(column);
        if (column < 0) return c.rowHeaders.value(row);
        return row < static_cast<int>(c.cells.size()) ? c.cells[static_cast<std::size_t>(row)].value(column) : QString();
    }
    QWidget* Widget() const { return widget(); }

private:
    bool Table() const {
        const AccessibleExtras* extras = ExtrasOf(widget());
        return extras && extras->table;
    }
    QString Whole() const {
        const QString name = text(QAccessible::Name), description = text(QAccessible::Description);
        return name == description || description.isEmpty() ? name : name + QStringLiteral(". ") + description;
    }
    void ForgetCells() {
        for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }
    std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

bool TableCell::isValid() const { return table_ && table_->Widget(); }
QWindow* TableCell::window() const { return table_->window(); }
QAccessibleInterface* TableCell::parent() const { return table_; }
QAccessibleInterface* TableCell::table() const { return table_; }
QString TableCell::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return table_->CellText(row_, column_);
    if (t == QAccessible::Description && row_ >= 0 && column_ >= 0)
        return table_->CellText(row_, -1) + QStringLiteral(", ") + table_->CellText(-1, column_);
    return QString();
}
QRect TableCell::rect() const { return table_->rect(); }
QList<QAccessibleInterface*> TableCell::columnHeaderCells() const {
    if (row_ < 0) return {};
    QAccessibleInterface* header = table_->cellAt(-1, column_);
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}
QList<QAccessibleInterface*> TableCell::rowHeaderCells() const {
    if (column_ < 0 || row_ < 0) return {};
    QAccessibleInterface* header = table_->cellAt(row_, -1);
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

QAccessibleInterface* DescribedBoxFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("zenoval::PaintBox") && object->isWidgetType())
        return new DescribedBox(static_cast<QWidget*>(object));
    return nullptr;
}

void InstallDescribedBoxes() {
    static const bool installed = [] {
        QAccessible::installFactory(DescribedBoxFactory);
        return true;
    }();
    (void)installed;
}

// Sends a changed text of a box to assistive tools: its name, description
// and text, with the old and the new text.
void SendText(QWidget* box, const QString& before, const QString& now) {
    for (const QAccessible::Event e : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(box, e);
        SendToAssistiveTools(&event);
    }
    QAccessibleTextUpdateEvent update(box, 0, before, now);
    SendToAssistiveTools(&update);
    if (ExtrasOf(box) && ExtrasOf(box)->table) {
        QAccessibleTableModelChangeEvent change(box, QAccessibleTableModelChangeEvent::ModelReset);
        SendToAssistiveTools(&change);
    }
}

// After a painting: a text that has changed is announced to assistive tools,
// at most every 300 ms; a change within that time is sent when it is over.
constexpr int AnnounceInterval = 300;
void AnnounceDescription(QWidget* box, const Describe& describe, QString& last) {
    if (!describe || !Listened()) return;
    AccessibleExtras* extras = ExtrasOf(box, true);
    if (extras->sinceSent.isValid() && extras->sinceSent.elapsed() < AnnounceInterval) {
        if (!extras->later.isActive()) {
            QObject::disconnect(&extras->later, nullptr, nullptr, nullptr);
            QObject::connect(&extras->later, &QTimer::timeout, box, [box, &describe, &last] {
                AnnounceDescription(box, describe, last);
            });
            extras->later.start(AnnounceInterval - static_cast<int>(extras->sinceSent.elapsed()));
        }
        return;
    }
    QString now = describe();
    if (now == last) return;
    // The text an announcement was just made with has been sent with it.
    if (!extras->announcement.isEmpty() && extras->announcedWith == now) {
        last = std::move(now);
        return;
    }
    const QString before = std::exchange(last, std::move(now));
    extras->sinceSent.start();
    SendText(box, before, last);
}

// The focus frame of a reachable box: a child over the box that paints a
// frame in the highlight colour while the box has the focus, on the screen
// only (a copied, saved or printed picture never shows it).
class FocusMark : public QWidget {
public:
    explicit FocusMark(QWidget* box) : QWidget(box) {
        setObjectName(QStringLiteral("zenovalFocusMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(box->rect());
        hide();
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            setGeometry(box->rect());
            show();
            raise();
        } else if (event->type() == QEvent::FocusOut) {
            hide();
        } else if (event->type() == QEvent::Resize) {
            setGeometry(box->rect());
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        if (InPicture(this)) return;  // the frame belongs to the screen alone
        QPainter p(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

}  // namespace

namespace {
// A label shows each new text by painting it: after a painting whose text
// its name does not have yet, the name follows, at most every 300 ms (the
// last text of a burst when it is over). Nothing runs while the text stays.
class LabelReader : public QObject {
public:
    explicit LabelReader(QLabel* label) : QObject(label), label_(label) {
        label->setAccessibleName(label->text());
        later_.setSingleShot(true);
        connect(&later_, &QTimer::timeout, this, [this] { Follow(); });
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !later_.isActive() && label_->accessibleName() != label_->text()) {
            const qint64 since = sinceNamed_.isValid() ? sinceNamed_.elapsed() : AnnounceInterval;
            if (since >= AnnounceInterval)
                Follow();
            else
                later_.start(static_cast<int>(AnnounceInterval - since));
        }
        return false;
    }

private:
    void Follow() {
        label_->setAccessibleName(label_->text());
        sinceNamed_.start();
    }

    QLabel* label_;
    QTimer later_{this};
    QElapsedTimer sinceNamed_;
};
}  // namespace

void ReadAtMostEvery300ms(QLabel* label) { new LabelReader(label); }

void SetAccessibleTable(QWidget* box, DescribeTable table) {
    InstallDescribedBoxes();
    ExtrasOf(box, true)->table = std::move(table);
}

void MakeReachable(QWidget* box) {
    box->setFocusPolicy(Qt::StrongFocus);
    if (!box->findChild<FocusMark*>(QStringLiteral("zenovalFocusMark"), Qt::FindDirectChildrenOnly)) new FocusMark(box);
}

void Announce(QWidget* box, const QString& text) {
    AccessibleExtras* extras = ExtrasOf(box, true);
    const Describe* describe = DescribeOf(box);
    const QString before = QAccessible::queryAccessibleInterface(box)
                               ? QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name)
                               : QString();
    extras->announcement = text;
    extras->announcedWith = describe && *describe ? (*describe)() : QString();
    if (!Listened()) return;
    extras->sinceSent.start();
    SendText(box, before, QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name));
}

PaintBox::PaintBox(QWidget* parent, const QString& name, QRect geometry, const QColor& background,
                   Keeping keeping)
    : QWidget(parent), background_(background), keeping_(keeping) {
    InstallDescribedBoxes();
    setObjectName(name);
    setGeometry(geometry);
    if (keeping_ == Keeping::Picture) setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::Invalidate() {
    valid_ = false;
    update();
}

void PaintBox::EnsureCurrent() {
    const qreal dpr = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (image_.size() != pixels || image_.devicePixelRatio() != dpr) {
        image_ = QImage(pixels, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr);
        valid_ = false;
    }
    if (valid_) return;
    image_.fill(background_.isValid() ? background_ : palette().color(QPalette::Window));
    if (onPaint) {
        QPainter p(&image_);
        Canvas canvas(p, Medium::Screen);
        onPaint(canvas);
    }
    valid_ = true;
}

void PaintBox::Draw(const std::function<void(QPainter&)>& step, QRect changed) {
    Paint(step, changed);
    Show();
}

void PaintBox::Paint(const std::function<void(QPainter&)>& step, QRect changed) {
    EnsureCurrent();
    {
        QPainter p(&image_);
        step(p);
    }
    pending_ |= changed.isEmpty() ? rect() : changed.intersected(rect());
}

void PaintBox::Show(bool now) {
    if (pending_.isEmpty()) return;
    const QRect area = pending_;
    pending_ = QRect();
    if (now)
        repaint(area);
    else
        update(area);
}

void PaintBox::Release() {
    image_ = QImage();
    kept_.Clear();
    valid_ = false;
    pending_ = QRect();
}

const QImage& PaintBox::Picture() {
    EnsureCurrent();
    return image_;
}

void PaintBox::Render(QPainter& painter, Medium medium) {
    if (background_.isValid()) painter.fillRect(rect(), background_);
    if (!onPaint) return;
    Canvas canvas(painter, medium);
    // Only the screen uses what the box keeps.
    onPaint(canvas);
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const Medium medium = RenderMediumOf(this);
    if (medium == Medium::Document) {
        // Rendered into a document: the picture drawn afresh as vectors.
        Render(p, medium);
        return;
    }
    if (keeping_ == Keeping::Picture || !image_.isNull()) {
        EnsureCurrent();
        const QRect r = event->rect();
        p.drawImage(r, image_, QRectF(QPointF(r.topLeft()) * image_.devicePixelRatio(),
                                      QSizeF(r.size()) * image_.devicePixelRatio()));
    } else {
        Render(p, Medium::Screen);
    }
    AnnounceDescription(this, describe, described_);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick) onClick();
}

Panel::Panel(QWidget* parent, const QString& name, QRect geometry) : QFrame(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    // The caption is painted: a reader gets it as the panel's name.
    setAccessibleName(caption.trimmed());
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    auto bevel = [&](QRect b, QColor topLeft, QColor bottomRight) {
        p.setPen(topLeft);
        p.drawLine(b.left(), b.top(), b.right(), b.top());
        p.drawLine(b.left(), b.top(), b.left(), b.bottom());
        p.setPen(bottomRight);
        p.drawLine(b.left(), b.bottom(), b.right(), b.bottom());
        p.drawLine(b.right(), b.top(), b.right(), b.bottom());
    };
    bevel(r, dark, light);                            // lowered outer
    bevel(r.adjusted(1, 1, -1, -1), light, dark);     // raised inner
    if (!caption_.isEmpty()) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        p.drawText(r, Qt::AlignCenter, caption_);
    }
}

namespace {

// A scroll bar that shows when it has the focus: the style draws no focus
// mark on a scroll bar, so a frame in the highlight colour goes round it.
class FocusMarkedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    std::function<QString(int)> valueText;
    QString ValueText() const { return valueText ? valueText(value()) : QString::number(value()); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus()) return;
        QPainter p(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QScrollBar::focusOutEvent(event);
        update();
    }
};

constexpr const char* JoinsTabEnd = "zenovalJoinsTabEnd";

// A scroll bar as assistive tools see it: its group's caption as its name,
// its value as a number and as the text the window shows for it.
class ValueTextBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ValueTextBar(FocusMarkedScrollBar* bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value || (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()))
            return Bar()->ValueText();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return Bar()->value(); }
    void setCurrentValue(const QVariant& value) override { Bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Bar()->maximum(); }
    QVariant minimumValue() const override { return Bar()->minimum(); }
    QVariant minimumStepSize() const override { return Bar()->singleStep(); }

private:
    FocusMarkedScrollBar* Bar() const { return static_cast<FocusMarkedScrollBar*>(widget()); }
};

QAccessibleInterface* ValueTextBarFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("QScrollBar"))
        if (auto* bar = dynamic_cast<FocusMarkedScrollBar*>(object)) return new ValueTextBar(bar);
    return nullptr;
}

}  // namespace

void SetValueText(QScrollBar* bar, std::function<QString(int)> text) {
    auto* marked = dynamic_cast<FocusMarkedScrollBar*>(bar);
    if (!marked) return;
    marked->valueText = std::move(text);
    if (Listened()) {
        QAccessibleEvent event(bar, QAccessible::DescriptionChanged);
        SendToAssistiveTools(&event);
    }
}

QScrollBar* MakeScrollBar(QWidget* parent, const QString& name, QRect geometry, int min, int max, int page,
                          int position, bool tabStop) {
    static const bool valueTexts = [] {
        QAccessible::installFactory(ValueTextBarFactory);
        return true;
    }();
    (void)valueTexts;
    auto* bar = new FocusMarkedScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    bar->setRange(min, max);
    bar->setSingleStep(1);
    bar->setPageStep(page);
    bar->setInvertedControls(false);
    // Every scroll bar is reached by Tab; one without its own place in the
    // window's order joins after the window's other controls.
    bar->setFocusPolicy(Qt::StrongFocus);
    if (!tabStop) bar->setProperty(JoinsTabEnd, true);
    // A listener hears what the bar sets: its group's caption.
    if (auto* box = qobject_cast<QGroupBox*>(parent)) bar->setAccessibleName(box->title().trimmed());
    bar->setValue(position);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar] {
        if (!Listened()) return;
        QAccessibleEvent event(bar, QAccessible::DescriptionChanged);
        SendToAssistiveTools(&event);
    });
    return bar;
}

namespace {
bool InRadioGroup(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    return b && b->autoExclusive() && b->isCheckable();
}
}  // namespace

QList<QWidget*> TabOrderWithLateScrollBars(const QWidget* window) {
    QList<QWidget*> chain, late;
    QList<const QWidget*> groupsSeen;  // the parents of radio groups without a chosen button
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled())
            continue;
        // Of a group of radio buttons, Tab and Shift+Tab reach the chosen
        // one, or the group's first while none is chosen.
        if (InRadioGroup(w) && !static_cast<QAbstractButton*>(w)->isChecked()) {
            bool chosen = false;
            for (const QAbstractButton* other : w->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
                chosen = chosen || (InRadioGroup(other) && other->isChecked());
            if (chosen || groupsSeen.contains(w->parentWidget())) continue;
            groupsSeen.append(w->parentWidget());
        }
        (w->property(JoinsTabEnd).toBool() ? late : chain).append(w);
    }
    return chain + late;
}

bool MoveFocusInTabOrder(QWidget* window, bool next) {
    const QList<QWidget*> order = TabOrderWithLateScrollBars(window);
    if (order.isEmpty()) return false;
    const qsizetype n = order.size();
    // The window's own focus, also while another window is the active one.
    QWidget* focus = window->focusWidget() ? window->focusWidget() : QApplication::focusWidget();
    const qsizetype at = order.indexOf(focus);
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    order[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect geometry, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(align);
    return label;
}

QGroupBox* MakeGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect geometry) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

QLabel* BottomLabel(QGroupBox* box, const QString& name, const QString& text) {
    return MakeLabel(box, name, text, QRect(2, box->height() - 24, box->width() - 4, 22), Qt::AlignCenter);
}

bool ReachableInMenus(const QAction* action) {
    if (!action->isEnabled() || !action->isVisible()) return false;
    for (QObject* holder : action->associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(holder);
        if (menu && !ReachableInMenus(menu->menuAction())) return false;
    }
    return true;
}

QAction* FindAction(const QWidget* window, const QString& name) {
    for (QAction* a : window->findChildren<QAction*>())
        if (a->objectName() == name) return a;
    return nullptr;
}

QFont WindowFont(int pixelSize, bool bold) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void SetHelpContext(QWidget* w, int context) { w->setProperty("helpContext", context); }

int HelpContextOf(const QWidget* w) {
    const QVariant v = w->property("helpContext");
    return v.isValid() ? v.toInt() : 0;
}

bool RefusedInNumberField(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString text = key.text();
    if (text.isEmpty()) return false;
    const QChar c = text.at(0);
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    return !(c >= u'0' && c <= u'9');
}

QLabel* MakeHeading(QWidget* client, Panel** panel) {
    auto* frame = new Panel(client, QStringLiteral("pnlUeberschrift"), QRect(5, 5, 1005, 50));
    auto* heading = new QLabel(frame);
    heading->setObjectName(QStringLiteral("lblOben"));
    heading->setGeometry(10, 2, 990, 46);
    heading->setWordWrap(true);
    if (panel) *panel = frame;
    return heading;
}

void SetHeading(QLabel* heading, const QString& text, const QColor& colour, int pixelSize,
                Qt::Alignment alignment) {
    SetTextColour(heading, colour);
    heading->setFont(WindowFont(pixelSize, true));
    heading->setAlignment(alignment | Qt::AlignVCenter);
    heading->setText(text);
}

InfoBox MakeInfoBox(QWidget* parent, const QString& boxName, const QString& caption, QRect geometry,
                    const QString& labelName, int labelTop, const QString& text) {
    InfoBox b;
    b.box = new QGroupBox(caption, parent);
    b.box->setObjectName(boxName);
    b.box->setGeometry(geometry);
    b.box->hide();
    b.label = new QLabel(text, b.box);
    b.label->setObjectName(labelName);
    b.label->setGeometry(2, labelTop, geometry.width() - 4, geometry.height() - labelTop - 2);
    b.label->setAlignment(Qt::AlignCenter);
    b.label->setFont(WindowFont(19, true));
    return b;
}

namespace {
constexpr const char* TextColourProperty = "zenovalTextColour";

// The colour a widget's text is shown in, in the program's look now.
QColor ShownTextColour(const QColor& colour, const QWidget* w) {
    if (!HighContrastInUse()) return colour;
    // On its own filled background, else on the window's.
    return HighContrastInk(colour, w->autoFillBackground() ? w->palette().color(QPalette::Window)
                                                           : ProgramPalette(true).color(QPalette::Window));
}

void ShowTextColour(QWidget* w) {
    const QColor colour = w->property(TextColourProperty).value<QColor>();
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, ShownTextColour(colour, w));
    w->setPalette(p);
}
}  // namespace

void SetTextColour(QWidget* w, const QColor& colour) {
    w->setProperty(TextColourProperty, colour);
    ShowTextColour(w);
}

QPalette ProgramPalette(bool highContrast) {
    // The light look the program is drawn for: the same in the active and
    // inactive windows.
    struct Role {
        QPalette::ColorRole role;
        QRgb normal, normalDisabled, contrast, contrastDisabled;
    };
    static const Role roles[] = {
        {QPalette::WindowText, 0xff000000, 0xffbebebe, 0xff000000, 0xff505050},
        {QPalette::Button, 0xffefefef, 0xffefefef, 0xfff0f0f0, 0xfff0f0f0},
        {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffc0c0c0, 0xffc0c0c0},
        {QPalette::Dark, 0xff9f9f9f, 0xffbebebe, 0xff404040, 0xff808080},
        {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xff808080, 0xff808080},
        {QPalette::Text, 0xff000000, 0xffbebebe, 0xff000000, 0xff505050},
        {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xff000000, 0xffbebebe, 0xff000000, 0xff505050},
        {QPalette::Base, 0xffffffff, 0xffefefef, 0xffffffff, 0xfff0f0f0},
        {QPalette::Window, 0xffefefef, 0xffefefef, 0xffffffff, 0xffffffff},
        {QPalette::Shadow, 0xff767676, 0xffb1b1b1, 0xff000000, 0xff000000},
        {QPalette::Highlight, 0xff308cc6, 0xff919191, 0xff00006e, 0xff505050},
        {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
        {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff00008b, 0xff00008b},
        {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xff551a8b, 0xff551a8b},
        {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff0f0f0, 0xfff0f0f0},
        {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000, 0xff000000},
        {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0xff505050, 0xff505050},
    };
    QPalette palette;
    for (const Role& r : roles) {
        const QColor on = QColor::fromRgba(highContrast ? r.contrast : r.normal);
        palette.setColor(QPalette::Active, r.role, on);
        palette.setColor(QPalette::Inactive, r.role, on);
        palette.setColor(QPalette::Disabled, r.role,
                         QColor::fromRgba(highContrast ? r.contrastDisabled : r.normalDisabled));
    }
    return palette;
}

void ApplyProgramLook(bool highContrast) {
    SetProgramColourScheme(highContrast ? ColourScheme::HighContrast : ColourScheme::Normal);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QApplication::setPalette(ProgramPalette(highContrast));
    // Widgets with a palette of their own: their text colours again, the
    // pictures drawn afresh.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->property(TextColourProperty).isValid()) ShowTextColour(w);
        // What the boxes keep was drawn in the other look.
        for (PaintBox* box : window->findChildren<PaintBox*>()) {
            box->Release();
            box->update();
        }
        window->update();
    }
}

bool HighContrastInUse() { return ProgramColourScheme() == ColourScheme::HighContrast; }

bool HighContrastRemembered() {
    return QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).value(QStringLiteral("Ansicht/Kontrast")).toBool();
}

void RememberHighContrast(bool on) {
    QSettings(QStringLiteral("Zenoval"), QStringLiteral("Zenoval")).setValue(QStringLiteral("Ansicht/Kontrast"), on);
}

}  // namespace zenoval
