#pragma once
// What the program tells assistive tools (screen readers) beyond what Qt's
// widgets tell of themselves: the texts and tables of painted boxes, result
// boxes reached by Tab, announcements, and labels read at a bearable rate.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAccessibleEvent;
class QLabel;
class QWidget;

namespace zenoval {

// What a painted box shows, in words, for assistive tools: set `describe` on
// a paint box and a screen reader reads its text as the box's name (unless
// an accessible name is set) and description. It is asked afresh whenever a
// tool reads the box, and a change is announced when the box is painted.
using Describe = std::function<QString()>;

// A result box's text for assistive tools: the painted result line as plain
// text, or "noch keine Wahrscheinlichkeit berechnet" while there is none.
QString ResultDescription(const QString& resultMarkup);

// Every event the program itself sends to assistive tools (changed texts,
// announcements, value texts) passes a watcher when one is set: tests hear
// them there, where no platform bridge listens. Nullptr: none.
using AssistiveEventWatcher = std::function<void(QAccessibleEvent&)>;
void WatchAssistiveEvents(AssistiveEventWatcher watcher);

// A table a painted box shows, for assistive tools: a reader steps through
// it row by row and cell by cell, with the column and row headers.
struct TableContent {
    QStringList columnHeaders;       // one per column
    QStringList rowHeaders;          // one per row
    std::vector<QStringList> cells;  // row by row, one text per column
};
using DescribeTable = std::function<TableContent()>;
// The box is read as a table of `table`,
// asked afresh whenever a tool reads it; its describe text stays its description.
void SetAccessibleTable(QWidget* box, DescribeTable table);

// A box that shows a result becomes a stop of the Tab order: it takes the
// focus, shows a focus frame while it has it (on the screen only, never in a
// copied or saved picture), and a reader reads its text when it gets the focus.
void MakeReachable(QWidget* box);

// Announces a text once in the box's window (the end of a run): a
// notification with the text appears for assistive tools; the box's own
// name and text stay what the box shows.
void Announce(QWidget* box, const QString& text);

// A label whose text changes many times a second (a run's counter): a reader
// gets its text as its name at most every 300 ms, not on every change, as the
// label paints it; nothing runs while the text stays.
void ReadAtMostEvery300ms(QLabel* label);

// Whether anyone hears the program's own events: an assistive tool, or a
// watcher; and the one way such an event is sent.
bool AssistiveToolsListen();
void SendToAssistiveTools(QAccessibleEvent* event);

// For the paint box: makes Qt ask the program for a paint box's accessible
// interface (its describe text and table); and, after a painting, sends a
// text that has changed from `last` to assistive tools, at most every 300 ms
// (a change within that time is sent when it is over).
void InstallDescribedBoxes();
void AnnounceDescription(QWidget* box, const Describe& describe, QString& last);
// The same at once, whenever the text was last sent: for a text that must
// reach a reader before the focus moves to its box.
void SendDescriptionNow(QWidget* box, const Describe& describe, QString& last);

}  // namespace zenoval
