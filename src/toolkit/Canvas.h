#pragma once
// A drawing surface with the state model the windows are written against: a
// pen, a brush and a font that stay set between calls, text drawn by its
// top-left corner, and lines whose end point is left out.
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QString>
#include <QImage>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

class QObject;
#include "DocumentScheme.h"
#include "FormulaText.h"

namespace zenoval {

// What a picture is drawn for. The screen (and every picture of its pixels:
// PNG, JPEG, the printed image) gets pixel-exact placement and may copy what
// it kept from earlier repaints. A document (a PDF or SVG file, a vector
// clipboard, a printer page drawn as vectors) is drawn afresh as vectors, and
// its texts are texts.
enum class Medium { Screen, Document };

// The medium a widget paints for: set on a widget for the length of a
// rendering (a document export), it holds for the widget and all inside it.
void SetRenderMedium(QObject* root, Medium medium);
Medium RenderMediumOf(const QObject* object);
// The document scheme a widget tree is rendered in (Colour unless set for
// the length of a rendering, see RenderMediumScope).
void SetRenderScheme(QObject* root, DocumentScheme scheme);
DocumentScheme RenderSchemeOf(const QObject* object);
// Sets the medium on root for the length of a scope.
class RenderMediumScope {
public:
    RenderMediumScope(QObject* root, Medium medium, DocumentScheme scheme = DocumentScheme::Colour) : root_(root) {
        SetRenderMedium(root, medium);
        SetRenderScheme(root, scheme);
    }
    ~RenderMediumScope() {
        SetRenderMedium(root_, Medium::Screen);
        SetRenderScheme(root_, DocumentScheme::Colour);
    }
    RenderMediumScope(const RenderMediumScope&) = delete;
    RenderMediumScope& operator=(const RenderMediumScope&) = delete;

private:
    QObject* root_;
};

// Whether a widget tree is rendered into a picture (a file, the clipboard,
// the printer) rather than shown on the screen: marks that belong to the
// screen alone, like a focus frame, leave themselves out of such a picture.
class PictureScope {
public:
    explicit PictureScope(QObject* root);
    ~PictureScope();
    PictureScope(const PictureScope&) = delete;
    PictureScope& operator=(const PictureScope&) = delete;

private:
    QObject* root_;
};
bool InPicture(const QObject* object);

// The glyph a character of the Symbol font encoding shows ('m' -> mu,
// 0xA3 -> less-or-equal, ...). Characters without a Symbol meaning map to
// themselves.
QChar SymbolToUnicode(QChar c);

// Boxed texts drawn on the screen before, kept as the pixels of their boxes
// (see Canvas::BoxedTextOut), by font, colours, box and text. Owned by what
// keeps a picture's layers between repaints.
class TextPictures {
public:
    using Key = std::tuple<QString, int, bool, QRgb, QRgb, int, int, int, int, QString>;
    struct Picture {
        bool seen = false;  // drawn once before
        bool made = false;  // the picture was tried
        QImage image;       // null when the text does not keep to its box
    };
    // The entry of a key, made empty on first sight; the store is emptied
    // when it grows large.
    Picture& At(const Key& key);
    std::size_t Size() const { return pictures_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, Picture, KeyHash> pictures_;
};

class Canvas {
public:
    // Dash: long dashes with short gaps, a curve's pattern in a greyscale document.
    enum class PenStyle { Solid, Dot, Dash };
    struct PenState {
        QColor color = Qt::black;
        int width = 1;
        PenStyle style = PenStyle::Solid;
    };
    struct FontState {
        QString name = QStringLiteral("Arial");
        int size = 8;  // points at 96 dpi
        bool bold = false;
        QColor color = Qt::black;
        bool operator==(const FontState&) const = default;
    };
    // What one text output drew, for tests that check the layout of texts.
    struct TextOutRecord {
        int x, y;
        QString text;  // as handed in (before Symbol translation)
        FontState font;
    };

    // The brush starts clear, or solid in the surface's colour when one is given.
    explicit Canvas(QPainter& painter, const QColor& surface = QColor());
    Canvas(QPainter& painter, Medium medium, const QColor& surface = QColor());
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The painter, for drawing past the canvas; texts the canvas still holds
    // back (see TextOut) are drawn first, so the order of drawing stays.
    QPainter& Painter() {
        FlushText();
        return painter_;
    }
    Medium GetMedium() const { return medium_; }
    bool ForDocument() const { return medium_ == Medium::Document; }

    // The colour scheme texts and lines are drawn in (the program's at first):
    // every text has at least 4.5:1 against the surface or its box, in the
    // high-contrast one every text and line colour is mapped to one of at
    // least 7:1 (HighContrastInk).
    void SetColourScheme(ColourScheme scheme) { scheme_ = scheme; }
    ColourScheme Scheme() const { return scheme_; }
    // A text colour as the scheme draws it on a background.
    QColor Ink(const QColor& colour, const QColor& background) const { return TextInk(colour, background, scheme_); }
    // A line colour as the scheme draws it on a background.
    QColor LineInk(const QColor& colour, const QColor& background) const {
        return scheme_ == ColourScheme::Normal ? colour : HighContrastInk(colour, background);
    }
    // What lies behind texts and lines drawn on a clear brush (white unless
    // given here or to the constructor); the brush stays as it is.
    void SetSurface(const QColor& surface) { surface_ = surface; }
    QColor Surface() const { return surface_; }

    // How the document being drawn shows its marks (Colour unless the
    // figure is asked for in greyscale); the screen always draws in colour.
    void SetDocumentScheme(DocumentScheme scheme) { documentScheme_ = scheme; }
    DocumentScheme GetDocumentScheme() const { return documentScheme_; }
    bool Greyscale() const { return documentScheme_ == DocumentScheme::Greyscale; }

    PenState& Pen() { return pen_; }
    FontState& Font() { return font_; }

    void SetBrushColor(const QColor& c) {
        brushColor_ = c;
        brushClear_ = false;
    }
    void SetBrushClear() { brushClear_ = true; }
    bool BrushClear() const { return brushClear_; }
    QColor BrushColor() const { return brushColor_; }

    // Width and height of a text in the current font.
    QSize TextExtent(const QString& text);
    int TextWidth(const QString& text) { return TextExtent(text).width(); }

    // Text with its top-left corner at (x, y); its background is filled with
    // the brush unless the brush is clear. On the screen every call places
    // its glyphs to the pixel. In a document, texts that follow one another
    // on the same base line in the same font and colour (a formula written
    // character by character) are drawn as one text item, so that the
    // document holds words and numbers rather than letters.
    void TextOut(int x, int y, const QString& text);
    // Draws a text held back for joining (done by every other drawing call
    // and at the end of the canvas).
    void FlushText();
    // Fills [x1, x2) x [y1, y2) with the brush colour and draws the text over
    // it at (x, y) on a clear background. With kept pictures given, a box
    // drawn on the screen for the second time is made into a picture of its
    // pixels, copied then and on later repaints; a text reaching outside its
    // box is always drawn.
    void BoxedTextOut(int x1, int y1, int x2, int y2, int x, int y, const QString& text);
    void KeepTextPicturesIn(TextPictures* pictures) { keptTexts_ = pictures; }
    // True when the last BoxedTextOut copied a kept picture.
    bool LastBoxCopied() const { return boxCopied_; }

    // TextOut, returning the width the pen advances by.
    int TextOutAdvance(int x, int y, const QString& text) { return PutText(x, y, text); }

    // A run of texts written piece by piece (a formula placed character by
    // character): while one lives, the screen's texts on a clear brush in one
    // colour are held back and drawn together as one glyph run, each glyph
    // where its own TextOut placed it, when the colour changes, another
    // drawing call comes or the run ends. A piece of one character is only
    // measured when it is written; the characters that follow one another in
    // one font on one base line are shaped together once, as one text, when
    // the run is drawn. The run's glyphs are kept for the next repaint
    // (ShapedRuns).
    class TextRun {
    public:
        explicit TextRun(Canvas& canvas) : canvas_(canvas) { ++canvas_.runDepth_; }
        ~TextRun() {
            if (--canvas_.runDepth_ == 0) canvas_.FlushText();
        }
        TextRun(const TextRun&) = delete;
        TextRun& operator=(const TextRun&) = delete;

    private:
        Canvas& canvas_;
    };

    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    // A line from the pen position to (x, y), leaving out the end point.
    void LineTo(int x, int y);
    // A line through the points with the current pen, drawn as one path with
    // joined corners; unlike LineTo it includes the last point. The pen
    // position ends on the last point.
    void Polyline(const QPoint* points, int count);
    // Fills [x1, x2) x [y1, y2) with the brush colour, whatever the corners' order.
    void FillRect(int x1, int y1, int x2, int y2);
    void SetPixel(int x, int y, const QColor& c);

    std::function<void(const TextOutRecord&)> onTextOut;

public:
    // A text shaped once in a font: its glyphs (baseline at y = 0) and its
    // advance, used both to measure and to draw it.
    struct Shaped {
        QList<QGlyphRun> runs;
        int advance = 0;
    };

    // What a shape depends on besides its text: face, size, boldness and
    // the device's resolution.
    struct ShapeFont {
        QString name;
        int size = 0;
        bool bold = false;
        int dpi = 0;
        bool operator==(const ShapeFont&) const = default;
    };

    // The key of a run of pieces held on the screen: for each piece its
    // font, its place from the run's start and its length in the text.
    struct RunKey {
        QString text;            // the pieces' shown texts one after another
        std::vector<int> parts;  // per piece: face, size, bold, dx, dy, length
        int dpi = 0;
        bool operator==(const RunKey&) const = default;
    };

private:
    QString Translate(const QString& text) const;
    const QFontMetrics& Metrics();
    const Shaped& Shape(const QString& shown);
    const Shaped& Shape(const QFont& font, const ShapeFont& key, const QString& shown);
    // The advance of a text in the current font: a single character's from
    // the font's metrics, without shaping it.
    int Advance(const QString& shown);
    int PutText(int x, int y, const QString& text);
    void FlushScreenRun();

    QPainter& painter_;
    Medium medium_ = Medium::Screen;
    // A document's text held back to join the next one (see TextOut).
    struct HeldText {
        int x = 0, baseline = 0, end = 0;
        QString shown;
        FontState font;
    };
    std::optional<HeldText> held_;
    // The screen's pieces held back in a TextRun, drawn in one colour.
    struct HeldRun {
        int x = 0, baseline = 0;
        QColor ink;
        RunKey key;
        std::vector<int> advances;  // per piece
    };
    std::optional<HeldRun> heldRun_;
    QList<QGlyphRun> ShapeHeldRun(const HeldRun& run);
    int runDepth_ = 0;
    PenState pen_;
    FontState font_;
    QColor brushColor_ = Qt::white;
    bool brushClear_ = true;
    int penX_ = 0, penY_ = 0;

    TextPictures* keptTexts_ = nullptr;
    bool boxCopied_ = false;

    ColourScheme scheme_ = ProgramColourScheme();
    DocumentScheme documentScheme_ = DocumentScheme::Colour;
    QColor surface_ = Qt::white;  // what lies behind texts and lines drawn on a clear brush

    std::optional<FontState> cachedFor_;
    QFont cachedFont_;
    std::optional<QFontMetrics> cachedMetrics_;
};

// True when the canvas draws for the screen, placed by at most a shift of
// whole pixels, without smoothing: what it draws can be kept as pixels and
// copied elsewhere unchanged.
bool PaintsWholePixels(const Canvas& canvas, const QPainter& painter);

// QFont for a face name, a size in points at 96 dpi and boldness.
QFont MakeFont(const QString& name, int sizePoints, bool bold);

}  // namespace zenoval
