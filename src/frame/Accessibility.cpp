/*
 * Lets assistive tools such as screen readers read boxes that paint their own content, and tells
 * them when that content changes. Two factories give Qt the interfaces: DescribedBox answers from
 * a box's describe function and its table function at each query, and AnnouncerInterface speaks
 * one-off messages. Changed texts go through AnnounceDescription, which limits their rate, to
 * SendDescriptionNow, which drops repeats and sends the events. Helper objects (extras, focus
 * frame, label reader, announcer) are children of the widget they serve and are deleted with it.
 * One watcher, shared by the whole program, sees the events sent from here as well.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <map>
#include <utility>

#include "Widgets.h"
#include "toolkit/Canvas.h"
#include "toolkit/FormulaText.h"

namespace zenoval {

// The description is built from the markup as plain text; with no result yet, a translated
// sentence says so, so the reader does not meet silence.
QString ResultDescription(const QString& resultMarkup) {
    return resultMarkup.isEmpty() ? QCoreApplication::translate("Widgets", "noch keine Wahrscheinlichkeit berechnet")
                                  : FormulaPlainText(resultMarkup);
}

namespace {

// A static inside the function exists from its first use, whatever the order in which other
// globals are set up. There is one slot, so a new watcher replaces the one before.
AssistiveEventWatcher& Watcher() {
    static AssistiveEventWatcher watcher;
    return watcher;
}

}  // namespace

// Callers ask this first to save the work of building descriptions nobody hears. A watcher counts
// as a listener, so the whole path also runs without a screen reader.
bool AssistiveToolsListen() { return QAccessible::isActive() || Watcher(); }

// The watcher gets the event first, then Qt.
void SendToAssistiveTools(QAccessibleEvent* event) {
    if (Watcher()) Watcher()(*event);
    QAccessible::updateAccessibility(event);
}

// An empty function ends the watching.
void WatchAssistiveEvents(AssistiveEventWatcher watcher) { Watcher() = std::move(watcher); }

namespace {

// What a box carries for assistive tools beside its describe: its table, an
// announcement, and when its text was last sent (a run repaints its boxes
// many times a second; a reader hears a changed text at most every 300 ms).
class AccessibleExtras : public QObject {
public:
    // The box is the parent, so the extras live exactly as long as it does. The object name is
    // what ExtrasOf finds them by.
    explicit AccessibleExtras(QWidget* box) : QObject(box) {
        setObjectName(QStringLiteral("zenovalAccessibleExtras"));
        later.setSingleShot(true);
    }
    // Empty while the box shows no table; DescribedBox takes its role from that.
    DescribeTable table;
    // Invalid until the first text is sent, so that one never has to wait.
    QElapsedTimer sinceSent;
    // Runs while a changed text waits for the interval to end.
    QTimer later;
};

// Plain queries leave `make` off and get null for a box without extras; only the functions that
// store something create them.
AccessibleExtras* ExtrasOf(const QObject* box, bool make = false) {
    // The class has no Q_OBJECT, so findChild can check the type only as far as QObject. The name
    // alone tells the extras from other children and must stay unique among them.
    auto* extras = box->findChild<AccessibleExtras*>(QStringLiteral("zenovalAccessibleExtras"), Qt::FindDirectChildrenOnly);
    if (!extras && make && box->isWidgetType())
        extras = new AccessibleExtras(static_cast<QWidget*>(const_cast<QObject*>(box)));
    return extras;
}

// Points at the box's own member, so a describe set later is seen too. Null for an object that is
// not a PaintBox, and the function behind the pointer may itself be empty.
const Describe* DescribeOf(QObject* object) {
    if (auto* box = qobject_cast<PaintBox*>(object)) return &box->describe;
    return nullptr;
}

class DescribedBox;

// One cell of a box's table (row -1: a column header, column -1: a row header).
class TableCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Holds only its position and a plain pointer to its table; texts are looked up when asked
    // for. The pointer stays good because DescribedBox deletes its cells before it goes.
    TableCell(DescribedBox* table, int row, int column) : table_(table), row_(row), column_(column) {}
    bool isValid() const override;
    // A cell has no QObject of its own; tools reach it through its table.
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
    // The cast matters: the table cell interface is the second base class and lies at another
    // address than the object, which a void pointer could not correct later.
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
    // StaticText is only the starting role; role() below answers Table as soon as the box has one.
    explicit DescribedBox(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    // Qt's registry would otherwise keep cells that point to a deleted table.
    ~DescribedBox() override { ForgetCells(); }

    QAccessible::Role role() const override { return Table() ? QAccessible::Table : QAccessible::StaticText; }
    // A name set on the widget wins over describe for Name, while Description still gives the
    // describe text. Without such a name both give the same text. Other kinds of text, and boxes
    // without a describe, are left to Qt.
    QString text(QAccessible::Text t) const override {
        const Describe* describe = DescribeOf(widget());
        if (!describe || !*describe || (t != QAccessible::Name && t != QAccessible::Description))
            return QAccessibleWidget::text(t);
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        return (*describe)();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        // Offered only while there is a table, so a plain text box does not pass for an empty
        // table.
        if (t == QAccessible::TableInterface && Table()) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Children: the cells of the table, row by row; none for a text.
    int childCount() const override {
        // Content runs the box's table function anew at each call, so counts follow what is shown
        // now. Headers are not counted as children.
        const TableContent c = Content();
        return static_cast<int>(c.cells.size()) * static_cast<int>(c.columnHeaders.size());
    }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (columns <= 0 || index < 0 || index >= childCount()) return nullptr;
        // Row by row: with 3 columns, child 7 is row 2, column 1.
        return cellAt(index / columns, index % columns);
    }
    // The reverse of child(): row 2, column 1 of 3 columns gives 7. Headers have another role and
    // give -1, as they are not among the children.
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
    // Where each character is painted is not known here, so no rectangle is given, and
    // offsetAtPoint answers -1.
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
    // Row -1 gives a column header and column -1 a row header; the corner where both are -1 has no
    // cell.
    QAccessibleInterface* cellAt(int row, int column) const override {
        const TableContent c = Content();
        if (row < -1 || column < -1 || row >= static_cast<int>(c.cells.size()) || column >= c.columnHeaders.size() ||
            (row < 0 && column < 0))
            return nullptr;
        auto& cells = const_cast<DescribedBox*>(this)->cells_;
        const auto key = std::make_pair(row, column);
        auto found = cells.find(key);
        // Each position gets its cell once, and later queries return the same one. Registering
        // hands the object to Qt, so only its id is kept here.
        if (found == cells.end()) {
            auto* cell = new TableCell(const_cast<DescribedBox*>(this), row, column);
            found = cells.emplace(key, QAccessible::registerAccessibleInterface(cell)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }
    int columnCount() const override { return static_cast<int>(Content().columnHeaders.size()); }
    int rowCount() const override { return static_cast<int>(Content().cells.size()); }
    // value() gives an empty string for an index out of range, here and in rowDescription.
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
    // Qt passes the reset event from SendText on to here. The old cells go, since their positions
    // may no longer exist; new ones are made on demand.
    void modelChange(QAccessibleTableModelChangeEvent*) override { ForgetCells(); }

    TableContent Content() const {
        const AccessibleExtras* extras = ExtrasOf(widget());
        // Without a table function the content is empty, which makes all counts 0.
        return extras && extras->table ? extras->table() : TableContent();
    }
    QString CellText(int row, int column) const {
        const TableContent c = Content();
        if (row < 0) return c.columnHeaders.value(column);
        if (column < 0) return c.rowHeaders.value(row);
        // The row is checked by hand because indexing the vector is not; value() covers the
        // column. A cell whose row has since gone reads as empty.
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
        // Equal texts are said once. A name "Tabelle" with the description "n = 5" becomes
        // "Tabelle. n = 5".
        return name == description || description.isEmpty() ? name : name + QStringLiteral(". ") + description;
    }
    // Deleting by id also frees the cell, so nothing may use a cell pointer after this.
    void ForgetCells() {
        for (const auto& [key, id] : cells_) QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }
    // Keyed by row and column, headers included under -1.
    std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

// A cell is no longer valid once the widget behind its table is gone.
bool TableCell::isValid() const { return table_ && table_->Widget(); }
QWindow* TableCell::window() const { return table_->window(); }
QAccessibleInterface* TableCell::parent() const { return table_; }
QAccessibleInterface* TableCell::table() const { return table_; }
QString TableCell::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return table_->CellText(row_, column_);
    // An inner cell is described by its headers: row header "3" and column header "P" give "3, P".
    // Headers themselves have no description.
    if (t == QAccessible::Description && row_ >= 0 && column_ >= 0)
        return table_->CellText(row_, -1) + QStringLiteral(", ") + table_->CellText(-1, column_);
    return QString();
}
// The place of a single cell in the painting is not known here, so each cell reports the whole
// box.
QRect TableCell::rect() const { return table_->rect(); }
// A column header has no header above it. A row header asks for the corner cell, gets null and so
// returns an empty list.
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

// Qt asks with the object's class name and then with those of its base classes, so classes derived
// from PaintBox arrive here too. Null leaves the object to the other factories.
QAccessibleInterface* DescribedBoxFactory(const QString& key, QObject* object) {
    if (key == QLatin1String("zenoval::PaintBox") && object->isWidgetType())
        return new DescribedBox(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallDescribedBoxes() {
    // The initialiser of a static runs once, so repeated calls install the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(DescribedBoxFactory);
        return true;
    }();
    (void)installed;
}

namespace {

// Sends a changed text of a box to assistive tools: its name, description
// and text, with the old and the new text.
void SendText(QWidget* box, const QString& before, const QString& now) {
    // Both are sent because the describe text can stand in either of them (see
    // DescribedBox::text).
    for (const QAccessible::Event e : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent event(box, e);
        SendToAssistiveTools(&event);
    }
    QAccessibleTextUpdateEvent update(box, 0, before, now);
    SendToAssistiveTools(&update);
    // The cells may have changed along with the text. The reset tells the reader so and makes
    // DescribedBox drop its cells.
    if (ExtrasOf(box) && ExtrasOf(box)->table) {
        QAccessibleTableModelChangeEvent change(box, QAccessibleTableModelChangeEvent::ModelReset);
        SendToAssistiveTools(&change);
    }
}

// A reader hears a changed text at most every 300 ms.
constexpr int AnnounceInterval = 300;

}  // namespace

// `last` belongs to the caller and holds the text sent last. `describe` and `last` are kept by
// reference while the timer waits, so both must live until it fires or the box is gone.
void AnnounceDescription(QWidget* box, const Describe& describe, QString& last) {
    if (!describe || !AssistiveToolsListen()) return;
    AccessibleExtras* extras = ExtrasOf(box, true);
    if (extras->sinceSent.isValid() && extras->sinceSent.elapsed() < AnnounceInterval) {
        // One waiting timer is enough, as it reads the text when it fires. After a sending at 0
        // ms, a call at 100 starts it with 200 ms, a call at 200 changes nothing, and at 300 the
        // text of that moment goes out.
        if (!extras->later.isActive()) {
            // Drops the connection from an earlier wait; otherwise each wait would add one more
            // call per timeout.
            QObject::disconnect(&extras->later, nullptr, nullptr, nullptr);
            QObject::connect(&extras->later, &QTimer::timeout, box, [box, &describe, &last] {
                AnnounceDescription(box, describe, last);
            });
            extras->later.start(AnnounceInterval - static_cast<int>(extras->sinceSent.elapsed()));
        }
        return;
    }
    SendDescriptionNow(box, describe, last);
}

// Skips the interval but still sends nothing when the text is unchanged.
void SendDescriptionNow(QWidget* box, const Describe& describe, QString& last) {
    if (!describe || !AssistiveToolsListen()) return;
    AccessibleExtras* extras = ExtrasOf(box, true);
    // This call sends the present text, so a waiting one has nothing left to do.
    extras->later.stop();
    QString now = describe();
    // Returns before the clock starts, so an unchanged text does not delay the next real change.
    if (now == last) return;
    // Stores the new text and hands back the old one, which the update event needs beside it.
    const QString before = std::exchange(last, std::move(now));
    extras->sinceSent.start();
    SendText(box, before, last);
}

namespace {

// The focus frame of a reachable box: a child over the box that paints a
// frame in the highlight colour while the box has the focus, on the screen
// only (a copied, saved or printed picture never shows it).
class FocusMark : public QWidget {
public:
    // Covers the box but lets the mouse through and takes no focus itself. It learns of the box's
    // focus and size by filtering its events, and starts hidden.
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
        // The filter is installed on the box alone, so the watched object is a widget.
        auto* box = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusIn) {
            // The box's present text reaches the readers before the focus does.
            if (auto* painted = qobject_cast<PaintBox*>(box)) painted->TellText();
            // Fitted and raised at each focus, so that it covers the box's present size and lies
            // above children added later.
            setGeometry(box->rect());
            show();
            raise();
        } else if (event->type() == QEvent::FocusOut) {
            hide();
        } else if (event->type() == QEvent::Resize) {
            setGeometry(box->rect());
        }
        // Only looks on: the box still handles each event itself.
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        if (InPicture(this)) return;  // the frame belongs to the screen alone
        QPainter p(this);
        DrawFocusFrame(p, this);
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
        // The name starts out equal to the text, so the first painting sends nothing.
        label->setAccessibleName(label->text());
        later_.setSingleShot(true);
        connect(&later_, &QTimer::timeout, this, [this] { Follow(); });
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A painting shows that the text may have changed; comparing it with the name tells
        // whether it has. While the timer runs nothing needs doing, since Follow reads the text
        // only when it fires.
        if (event->type() == QEvent::Paint && !later_.isActive() && label_->accessibleName() != label_->text()) {
            // Before the first change the interval counts as over, so that change is followed at
            // once. A change 120 ms after the last one waits another 180.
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
        // A group around the label that a reader reaches by Tab reads the
        // text after its caption.
        if (auto* group = qobject_cast<QGroupBox*>(label_->parentWidget()); group && group->focusPolicy() != Qt::NoFocus)
            group->setAccessibleName(group->title().trimmed() + QStringLiteral(": ") + label_->text());
        // Starts the interval anew from the moment the name was set.
        sinceNamed_.start();
    }

    QLabel* label_;
    QTimer later_{this};
    QElapsedTimer sinceNamed_;
};
}  // namespace

// The label owns the reader as its child. Each call adds another reader, so one call per label is
// enough.
void ReadAtMostEvery300ms(QLabel* label) { new LabelReader(label); }

// The factory is installed first, so that Qt can build a DescribedBox for this box. The function
// is called again for each query, so whatever it uses must live as long as the box; an empty one
// takes the table away.
void SetAccessibleTable(QWidget* box, DescribeTable table) {
    InstallDescribedBoxes();
    ExtrasOf(box, true)->table = std::move(table);
}

void MakeReachable(QWidget* box) {
    box->setFocusPolicy(Qt::StrongFocus);
    // The check by name keeps a second call from laying another frame over the box.
    if (!box->findChild<FocusMark*>(QStringLiteral("zenovalFocusMark"), Qt::FindDirectChildrenOnly)) new FocusMark(box);
}

namespace {

// The one object of a window that carries its announcements: a notification
// that appears with the text to announce (a reader speaks a notification
// when it appears), drawn nowhere, reached by neither mouse nor keyboard.
constexpr const char* AnnouncerName = "zenovalAnnouncer";

// Made on first use and then shared by all boxes of the window, which owns it.
QWidget* AnnouncerOf(QWidget* window) {
    auto* announcer = window->findChild<QWidget*>(QLatin1String(AnnouncerName), Qt::FindDirectChildrenOnly);
    if (!announcer) {
        announcer = new QWidget(window);
        announcer->setObjectName(QLatin1String(AnnouncerName));
        announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
        announcer->setFocusPolicy(Qt::NoFocus);
        announcer->setGeometry(0, 0, 1, 1);
        announcer->hide();
    }
    return announcer;
}

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    // The text to speak is the widget's accessible name; every other kind of text stays empty, so
    // it is not read twice.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& key, QObject* object) {
    // Qt also tries "QWidget" for widgets of derived classes, so the key alone would catch far too
    // many; the object name picks out the announcer.
    if (key == QLatin1String("QWidget") && object->objectName() == QLatin1String(AnnouncerName))
        return new AnnouncerInterface(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void Announce(QWidget* box, const QString& text) {
    // Installed before the announcer is first shown, because Qt keeps the interface it builds for
    // an object and would go on using a plain one.
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    QWidget* announcer = AnnouncerOf(box->window());
    // The announcer stays shown after an announcement. Hiding it first makes the next show() a
    // real appearance, so the same text can be spoken twice in a row.
    announcer->hide();
    // Set before it appears, since a reader asks for the name at that moment.
    announcer->setAccessibleName(text);
    announcer->show();  // appears: the platform bridge tells the readers
    // show() reports to Qt directly and not through SendToAssistiveTools, so the watcher gets an
    // event of its own.
    if (Watcher()) {
        QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
        Watcher()(shown);
    }
}

}  // namespace zenoval
