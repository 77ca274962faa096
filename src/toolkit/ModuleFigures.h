#pragma once
// What a module shows, given its state as a value and no window: its figure
// parts (the graph, the wheel's chart and table, the Galton board), each at
// its own size or laid out afresh at another, its caption, result, table and
// summary. A window paints its boxes through the same face, so that a window
// and an export can never draw differently.
#include <QColor>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

#include "export/CsvTable.h"
#include "toolkit/Canvas.h"

class QFont;
class QPainter;

namespace zenoval {

class LayerCache;

// A figure part of a module: its graph (the wheel's chart, the Galton
// board) or the wheel's table.
enum class ModulePart { Graph, Table };

class ModuleFigures {
public:
    virtual ~ModuleFigures() = default;

    // The module window's title, which a document carries as its own.
    virtual QString Title() const = 0;
    // The parts the module shows, the graph first.
    virtual std::vector<ModulePart> Parts() const = 0;
    // A part's own size in logical pixels: the size of its box in the window.
    virtual QSize OwnSize(ModulePart part) const = 0;
    // Whether the part can be laid out afresh at another size (else it is
    // only ever scaled).
    virtual bool CanLayOut(ModulePart) const { return false; }

    // The part at its own size as its box paints it, onto the box's canvas
    // (already filled with the box's background); the screen takes the still
    // layers from `kept` when given.
    virtual void Paint(Canvas& canvas, ModulePart part, LayerCache* kept = nullptr) const = 0;

    // The part as a whole picture of `size` logical pixels, its background
    // included, onto any painter for a medium: at its own size exactly as
    // its box shows it, at another laid out afresh there (a part that cannot
    // be laid out is drawn at its own size).
    // The document scheme shows the marks in colour or greyscale.
    void Draw(QPainter& painter, Medium medium, ModulePart part, QSize size,
              DocumentScheme scheme = DocumentScheme::Colour) const;
    void Draw(QPainter& painter, Medium medium, ModulePart part, DocumentScheme scheme = DocumentScheme::Colour) const {
        Draw(painter, medium, part, OwnSize(part), scheme);
    }

    // The caption of the module's figure: the module and its values, and
    // the result it shows ("Binomialverteilung n = 40, p = 0,5; P(H ≤ 16) = 0,1341").
    virtual QString Caption() const = 0;
    // The result with its markup, empty while none is shown.
    virtual QString Result() const { return {}; }
    // The module's numbers as a table (nothing while it shows none).
    virtual std::optional<CsvTable> Table() const = 0;
    // What a part shows, as plain text for assistive tools.
    virtual QString Summary(ModulePart part) const = 0;

protected:
    // The box's background for a medium (invalid: the box fills none of its own).
    virtual QColor Background(ModulePart, Medium) const { return Qt::white; }
    // Whether the part is drawn laid out at `size`: by default at any size but its own.
    virtual bool LaidOutAt(ModulePart part, QSize size) const { return CanLayOut(part) && size != OwnSize(part); }
    // The part laid out afresh at `size`, on a white ground.
    virtual void PaintLaidOut(Canvas&, ModulePart, QSize) const {}
};

// The font of the module windows (Arial bold, 16 pixels), which their boxes
// paint with until a picture routine sets its own.
QFont ModuleWindowFont();

// p of whole hundredths as a person writes it: "0,5", "0,25", "1" (English "0.5").
QString HundredthsText(std::int32_t hundredths);
// p as a window's scroll bar or dialog stores it, in whole hundredths.
std::int32_t Hundredths(float p);

}  // namespace zenoval
