#include "Canvas.h"

#include <QCoreApplication>
#include <QVariant>
#include <QPolygon>
#include <QHash>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

#include "Rounding.h"

namespace zenoval {

QChar SymbolToUnicode(QChar c) {
    const ushort u = c.unicode();
    // Greek letters of the Symbol encoding.
    static const char16_t lower[26] = {
        u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
        u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    static const char16_t upper[26] = {
        u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
        u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    if (u >= 'a' && u <= 'z') return QChar(lower[u - 'a']);
    if (u >= 'A' && u <= 'Z') return QChar(upper[u - 'A']);
    switch (u) {
        case 0xA3: return QChar(0x2264);  // less or equal
        case 0xB3: return QChar(0x2265);  // greater or equal
        case 0xD6: return QChar(0x221A);  // square root
        case 0xB4: return QChar(0x00D7);  // times
        case 0xB8: return QChar(0x00F7);  // divided by
        case 0xB9: return QChar(0x2260);  // not equal
        case 0xBB: return QChar(0x2248);  // almost equal
        case 0xA5: return QChar(0x221E);  // infinity
        case 0xB1: return QChar(0x00B1);  // plus-minus
        case '-': return QChar(0x2212);   // minus
        default: return c;
    }
}

QFont MakeFont(const QString& name, int sizePoints, bool bold) {
    // Symbol-font letters are drawn as their Unicode glyphs in the text face.
    QFont f(name == QLatin1String("Symbol") ? QStringLiteral("Arial") : name);
    f.setPixelSize(PointsToPixels(sizePoints > 0 ? sizePoints : 1));
    f.setBold(bold);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

Canvas::Canvas(QPainter& painter, const QColor& surface) : Canvas(painter, Medium::Screen, surface) {}

Canvas::Canvas(QPainter& painter, Medium medium, const QColor& surface) : painter_(painter), medium_(medium) {
    if (surface.isValid()) SetBrushColor(surface);
    if (surface.isValid()) surface_ = surface;
}

Canvas::~Canvas() { FlushText(); }

namespace {
constexpr const char* MediumProperty = "zenovalRenderMedium";
}

void SetRenderMedium(QObject* root, Medium medium) {
    if (!root) return;
    if (medium == Medium::Screen)
        root->setProperty(MediumProperty, QVariant());
    else
        root->setProperty(MediumProperty, static_cast<int>(medium));
}

Medium RenderMediumOf(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent()) {
        const QVariant v = o->property(MediumProperty);
        if (v.isValid()) return static_cast<Medium>(v.toInt());
    }
    return Medium::Screen;
}

namespace {
constexpr const char* SchemeProperty = "zenovalRenderScheme";
}

void SetRenderScheme(QObject* root, DocumentScheme scheme) {
    if (!root) return;
    if (scheme == DocumentScheme::Colour)
        root->setProperty(SchemeProperty, QVariant());
    else
        root->setProperty(SchemeProperty, static_cast<int>(scheme));
}

DocumentScheme RenderSchemeOf(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent()) {
        const QVariant v = o->property(SchemeProperty);
        if (v.isValid()) return static_cast<DocumentScheme>(v.toInt());
    }
    return DocumentScheme::Colour;
}

namespace {
constexpr const char* PictureProperty = "zenovalPicture";
}

PictureScope::PictureScope(QObject* root) : root_(root) {
    if (root_) root_->setProperty(PictureProperty, true);
}

PictureScope::~PictureScope() {
    if (root_) root_->setProperty(PictureProperty, QVariant());
}

bool InPicture(const QObject* object) {
    for (const QObject* o = object; o; o = o->parent())
        if (o->property(PictureProperty).isValid()) return true;
    return false;
}

const QFontMetrics& Canvas::Metrics() {
    // The colour does not change the font: only face, size and boldness do.
    if (!cachedFor_ || cachedFor_->name != font_.name || cachedFor_->size != font_.size ||
        cachedFor_->bold != font_.bold) {
        cachedFont_ = MakeFont(font_.name, font_.size, font_.bold);
        cachedMetrics_.emplace(cachedFont_, painter_.device());
        cachedFor_ = font_;
    }
    return *cachedMetrics_;
}

QString Canvas::Translate(const QString& text) const {
    if (font_.name != QLatin1String("Symbol")) return text;
    QString out = text;
    for (QChar& c : out) c = SymbolToUnicode(c);
    return out;
}

namespace {
// Texts already shaped, by face, size, boldness, the device's resolution and
// the text. Shaping depends on nothing else, so a text keeps its shape from
// one paint to the next; the memo is emptied when it grows large.
struct ShapeKey {
    Canvas::ShapeFont font;
    QString text;
    bool operator==(const ShapeKey&) const = default;
};
size_t qHash(const ShapeKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.font.name, key.font.size, key.font.bold, key.font.dpi, key.text);
}
}  // namespace

size_t qHash(const Canvas::RunKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, qHashRange(key.parts.begin(), key.parts.end()), key.dpi);
}

namespace {
// Runs of pieces drawn on the screen before (see Canvas::TextRun), as the
// glyph runs they were drawn with, by their RunKey; emptied when large.
struct ShapedRuns {
    QHash<ShapeKey, Canvas::Shaped> shapes;
    QHash<Canvas::RunKey, QList<QGlyphRun>> runs;
    QStringList faces;  // the face names the runs' keys number
};
ShapedRuns& Memo() {
    static thread_local ShapedRuns memo;
    // The shapes hold the application's fonts: they go before it does.
    static const bool cleared = [] {
        if (QCoreApplication::instance()) qAddPostRoutine([] {
            Memo().shapes.clear();
            Memo().runs.clear();
        });
        return true;
    }();
    (void)cleared;
    return memo;
}
constexpr qsizetype ShapeMemoLimit = 1024;
constexpr qsizetype RunMemoLimit = 1024;

int FaceNumber(const QString& name) {
    QStringList& faces = Memo().faces;
    const qsizetype i = faces.indexOf(name);
    if (i >= 0) return static_cast<int>(i);
    faces.append(name);
    return static_cast<int>(faces.size() - 1);
}

// Glyph runs placed at their shifts, joined into as few runs as keep the
// order of drawing: a run's glyphs join the run before when they are in its
// font.
struct PlacedGlyphs {
    QList<QGlyphRun> runs;
    QPointF shift;
};
QList<QGlyphRun> JoinGlyphs(const std::vector<PlacedGlyphs>& placed) {
    QList<QGlyphRun> joined;
    QList<quint32> indexes;
    QList<QPointF> positions;
    auto close = [&] {
        if (joined.isEmpty()) return;
        joined.last().setGlyphIndexes(indexes);
        joined.last().setPositions(positions);
        joined.last().setBoundingRect(QRectF());
        indexes.clear();
        positions.clear();
    };
    for (const PlacedGlyphs& piece : placed) {
        for (const QGlyphRun& run : piece.runs) {
            if (joined.isEmpty() || joined.last().rawFont() != run.rawFont() || joined.last().flags() != run.flags()) {
                close();
                joined.append(run);
            }
            indexes += run.glyphIndexes();
            for (const QPointF& p : run.positions()) positions.append(p + piece.shift);
        }
    }
    close();
    return joined;
}

// A character measured from the font's metrics alone gives the same advance
// as when shaped: one that stands for itself, not a mark, a control or half
// of a pair.
bool MeasuredAlone(const QString& shown) {
    if (shown.size() != 1) return false;
    const QChar c = shown[0];
    if (!c.isPrint() || c.isSurrogate()) return false;
    switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing: return false;
        default: return true;
    }
}
}  // namespace

const Canvas::Shaped& Canvas::Shape(const QString& shown) {
    Metrics();  // the font of the current state
    const QPaintDevice* device = painter_.device();
    return Shape(cachedFont_, {font_.name, font_.size, font_.bold, device ? device->logicalDpiY() : 0}, shown);
}

const Canvas::Shaped& Canvas::Shape(const QFont& font, const ShapeFont& fontKey, const QString& shown) {
    ShapeKey key{fontKey, shown};
    auto& memo = Memo().shapes;
    const auto found = memo.constFind(key);
    if (found != memo.constEnd()) return *found;
    if (memo.size() >= ShapeMemoLimit) memo.clear();
    Shaped shaped;
    QTextLayout layout(shown, font, painter_.device());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        shaped.advance = qRound(line.horizontalAdvance());  // trailing spaces included
        shaped.runs = line.glyphRuns();
        // The glyphs' positions relative to the baseline.
        for (QGlyphRun& run : shaped.runs) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) p.ry() -= line.ascent();
            run.setPositions(positions);
        }
    }
    return *memo.insert(std::move(key), std::move(shaped));
}

int Canvas::Advance(const QString& shown) {
    if (MeasuredAlone(shown)) return Metrics().horizontalAdvance(shown[0]);
    return Shape(shown).advance;
}

QSize Canvas::TextExtent(const QString& text) {
    const QFontMetrics& m = Metrics();
    return {Advance(Translate(text)), m.height()};
}

void Canvas::TextOut(int x, int y, const QString& text) { PutText(x, y, text); }

int Canvas::PutText(int x, int y, const QString& text) {
    if (onTextOut) onTextOut({x, y, text, font_});
    const QFontMetrics& m = Metrics();
    const QString shown = Translate(text);
    const bool held = medium_ == Medium::Screen && runDepth_ > 0 && brushClear_;
    // A piece held for a run is shaped with its neighbours when the run is drawn.
    const int advance = held ? Advance(shown) : Shape(shown).advance;
    if (medium_ == Medium::Document) {
        // Documents get the text as text, so that it can be found, copied
        // and read there; the shaped glyphs alone carry none.
        // A background is filled at once: the backgrounds of joined pieces lie
        // side by side, so none covers the text drawn over them later.
        const int baseline = y + m.ascent();
        auto inked = font_;
        inked.color = Ink(font_.color, brushClear_ ? surface_ : brushColor_);
        const bool joins = held_ && held_->font == inked && held_->baseline == baseline && held_->end == x;
        if (!joins) FlushText();
        if (!brushClear_) painter_.fillRect(QRect(x, y, advance, m.height()), brushColor_);
        if (joins) {
            held_->shown += shown;
            held_->end = x + advance;
        } else {
            held_ = HeldText{x, baseline, x + advance, shown, inked};
        }
        return advance;
    }
    const QColor ink = Ink(font_.color, brushClear_ ? surface_ : brushColor_);
    if (held) {
        // Held back for the run: only the colour is the run's, each piece
        // keeps its own font and place.
        if (heldRun_ && heldRun_->ink != ink) FlushText();
        if (!heldRun_) {
            heldRun_.emplace();
            heldRun_->x = x;
            heldRun_->baseline = y + m.ascent();
            heldRun_->ink = ink;
            const QPaintDevice* device = painter_.device();
            heldRun_->key.dpi = device ? device->logicalDpiY() : 0;
        }
        HeldRun& run = *heldRun_;
        run.key.text += shown;
        run.key.parts.insert(run.key.parts.end(), {FaceNumber(font_.name), font_.size, font_.bold ? 1 : 0,
                                                   x - run.x, y + m.ascent() - run.baseline,
                                                   static_cast<int>(shown.size())});
        run.advances.push_back(advance);
        return advance;
    }
    FlushText();  // before the shape is looked up: drawing a held run may shape more
    const Shaped& shaped = Shape(shown);
    if (!brushClear_) painter_.fillRect(QRect(x, y, advance, m.height()), brushColor_);
    painter_.setPen(ink);
    for (const QGlyphRun& run : shaped.runs) painter_.drawGlyphRun(QPointF(x, y + m.ascent()), run);
    return advance;
}

void Canvas::FlushScreenRun() {
    const HeldRun run = std::move(*heldRun_);
    heldRun_.reset();
    auto& memo = Memo().runs;
    auto found = memo.constFind(run.key);
    if (found == memo.constEnd()) {
        if (memo.size() >= RunMemoLimit) memo.clear();
        found = memo.insert(run.key, ShapeHeldRun(run));
    }
    painter_.setPen(run.ink);
    for (const QGlyphRun& glyphs : *found) painter_.drawGlyphRun(QPointF(run.x, run.baseline), glyphs);
}

QList<QGlyphRun> Canvas::ShapeHeldRun(const HeldRun& run) {
    // The pieces that follow one another in one font on one base line, each
    // one character, are a stretch shaped as one text. Its glyphs are used
    // when they are one per character, each where its piece was placed;
    // otherwise (a ligature, a piece of several characters, a piece set
    // apart) each piece is shaped alone.
    const std::vector<int>& parts = run.key.parts;
    const std::size_t count = run.advances.size();
    std::vector<PlacedGlyphs> placed;
    placed.reserve(count);
    const QPaintDevice* device = painter_.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    auto part = [&](std::size_t i, int field) { return parts[6 * i + static_cast<std::size_t>(field)]; };
    auto fontOf = [&](std::size_t i) {
        return ShapeFont{Memo().faces.at(part(i, 0)), part(i, 1), part(i, 2) != 0, dpi};
    };
    qsizetype offset = 0;  // of piece `begin` in the run's text
    for (std::size_t begin = 0; begin < count;) {
        std::size_t end = begin + 1;
        qsizetype length = part(begin, 5);
        if (length == 1)
            while (end < count && part(end, 5) == 1 && part(end, 0) == part(begin, 0) &&
                   part(end, 1) == part(begin, 1) && part(end, 2) == part(begin, 2) &&
                   part(end, 4) == part(begin, 4) && part(end, 3) == part(end - 1, 3) + run.advances[end - 1]) {
                ++length;
                ++end;
            }
        const ShapeFont font = fontOf(begin);
        const QFont qfont = MakeFont(font.name, font.size, font.bold);
        const QPointF shift(part(begin, 3), part(begin, 4));
        bool joined = false;
        if (end - begin > 1) {
            const Shaped& stretch = Shape(qfont, font, run.key.text.mid(offset, length));
            // One glyph per character, the glyphs at the pieces' places.
            std::vector<qreal> expected, got;
            for (std::size_t i = begin; i < end; ++i) expected.push_back(part(i, 3) - part(begin, 3));
            for (const QGlyphRun& glyphs : stretch.runs)
                for (const QPointF& p : glyphs.positions()) got.push_back(p.x());
            std::sort(got.begin(), got.end());
            joined = got == expected;
            if (joined) placed.push_back({stretch.runs, shift});
        }
        if (!joined)
            for (std::size_t i = begin; i < end; ++i) {
                const qsizetype at = offset + (i == begin ? 0 : static_cast<qsizetype>(i - begin));
                placed.push_back({Shape(qfont, fontOf(i), run.key.text.mid(at, part(i, 5))).runs,
                                  QPointF(part(i, 3), part(i, 4))});
            }
        offset += length;
        begin = end;
    }
    return JoinGlyphs(placed);
}

void Canvas::FlushText() {
    if (heldRun_) FlushScreenRun();
    if (!held_) return;
    const HeldText text = std::move(*held_);
    held_.reset();
    painter_.setPen(text.font.color);
    painter_.setFont(MakeFont(text.font.name, text.font.size, text.font.bold));
    painter_.drawText(QPointF(text.x, text.baseline), text.shown);
}

bool PaintsWholePixels(const Canvas& canvas, const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    return canvas.GetMedium() == Medium::Screen && !canvas.Greyscale() && t.type() <= QTransform::TxTranslate &&
           t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy()) &&
           !painter.testRenderHint(QPainter::Antialiasing);
}

std::size_t TextPictures::KeyHash::operator()(const Key& key) const {
    return std::apply([](const auto&... field) { return qHashMulti(0, field...); }, key);
}

TextPictures::Picture& TextPictures::At(const Key& key) {
    constexpr std::size_t limit = 512;
    if (pictures_.size() >= limit && pictures_.find(key) == pictures_.end()) pictures_.clear();
    return pictures_[key];
}

namespace {
// The box drawn onto two surfaces of different colours, over the area the
// text could reach: where the text keeps to the box, every pixel outside it stays as the surface was, and the box's
// pixels are the picture. Null when the text reaches outside.
QImage BoxPicture(const QRect& box, const std::function<void(Canvas&)>& draw, const QRect& reach) {
    const QRect all = box | reach;
    QImage drawn[2];
    const QRgb surfaces[2] = {qRgb(255, 255, 255), qRgb(0, 0, 0)};
    for (int i = 0; i < 2; ++i) {
        drawn[i] = QImage(all.size(), QImage::Format_RGB32);
        drawn[i].fill(surfaces[i]);
        QPainter painter(&drawn[i]);
        painter.translate(-all.left(), -all.top());
        Canvas canvas(painter);
        draw(canvas);
    }
    const QRect inside = box.translated(-all.topLeft());
    for (int y = 0; y < all.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(drawn[0].constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(drawn[1].constScanLine(y));
        for (int x = 0; x < all.width(); ++x) {
            if (inside.contains(x, y)) continue;
            if ((a[x] | 0xff000000u) != surfaces[0] || (b[x] | 0xff000000u) != surfaces[1]) return QImage();
        }
    }
    return drawn[0].copy(inside);
}
}  // namespace

void Canvas::BoxedTextOut(int x1, int y1, int x2, int y2, int x, int y, const QString& text) {
    boxCopied_ = false;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const QRect box(x1, y1, x2 - x1, y2 - y1);
    FlushText();
    const bool keepable = keptTexts_ && !box.isEmpty() && PaintsWholePixels(*this, painter_);
    const FontState font = font_;
    const QColor brush = brushColor_;
    const ColourScheme scheme = scheme_;
    auto draw = [&](Canvas& c) {
        c.font_ = font;
        c.scheme_ = scheme;
        c.SetBrushColor(brush);
        c.FillRect(x1, y1, x2, y2);
        c.SetBrushClear();
        const QColor surface = c.surface_;
        c.surface_ = brush;  // the text lies on its box
        c.TextOut(x, y, text);
        c.surface_ = surface;
    };
    if (keepable) {
        TextPictures::Picture& kept =
            keptTexts_->At({font.name, font.size, font.bold, Ink(font.color, brush).rgba(), brush.rgba(), x - x1, y - y1,
                            box.width(), box.height(), text});
        if (!kept.made && kept.seen) {
            const QRect reach(x, y, Shape(Translate(text)).advance, Metrics().height());
            kept.image = BoxPicture(box, draw, reach.adjusted(-reach.height(), -reach.height(), reach.height(),
                                                              reach.height()));
            kept.made = true;
        }
        kept.seen = true;
        if (!kept.image.isNull()) {
            if (onTextOut) onTextOut({x, y, text, font_});
            painter_.drawImage(box.topLeft(), kept.image);
            SetBrushClear();
            boxCopied_ = true;
            return;
        }
    }
    draw(*this);
}

void Canvas::LineTo(int x, int y) {
    FlushText();
    const int x0 = penX_, y0 = penY_;
    penX_ = x;
    penY_ = y;
    if (x0 == x && y0 == y) return;
    QPen pen(LineInk(pen_.color, surface_), pen_.width < 1 ? 1 : pen_.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (pen_.style == PenStyle::Dot) pen.setDashPattern({1.0, 1.0});
    if (pen_.style == PenStyle::Dash) pen.setDashPattern({5.0, 2.5});
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    // The painter leaves out the end with the larger coordinate; a line drawn
    // the other way round is turned so that its start stays in and its end out.
    const int dx = x - x0, dy = y - y0;
    const bool forward = std::abs(dx) >= std::abs(dy) ? dx > 0 : dy > 0;
    if (forward) {
        painter_.drawLine(x0, y0, x, y);
    } else {
        const int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
        painter_.drawLine(x - sx, y - sy, x0 - sx, y0 - sy);
    }
}

namespace {
// One pixel along the longer direction of a segment.
QPoint UnitStep(QPoint d) {
    if (std::abs(d.x()) >= std::abs(d.y())) return {d.x() < 0 ? -1 : 1, 0};
    return {0, d.y() < 0 ? -1 : 1};
}
bool Backwards(QPoint step) { return step.x() < 0 || step.y() < 0; }
}  // namespace

void Canvas::Polyline(const QPoint* points, int count) {
    if (count <= 0) return;
    FlushText();
    const QPoint first = points[0], last = points[count - 1];
    MoveTo(last.x(), last.y());
    // A pixel (x, y) is the square from (x, y) to (x + 1, y + 1): a flat end
    // at a point covers that point's pixel only when the line arrives from
    // the right or from below. At an end where it does not, the line goes
    // on by one pixel, so that both end points are drawn.
    const QPoint firstStep = count >= 2 ? UnitStep(points[1] - first) : QPoint(1, 0);
    const QPoint lastStep = count >= 2 ? UnitStep(last - points[count - 2]) : QPoint(1, 0);
    QPolygon path;
    path.reserve(count + 2);
    if (Backwards(firstStep)) path << first - firstStep;
    for (int i = 0; i < count; ++i) path << points[i];
    if (!Backwards(lastStep)) path << last + lastStep;
    QPen pen(LineInk(pen_.color, surface_), pen_.width < 1 ? 1 : pen_.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    if (pen_.style == PenStyle::Dot) pen.setDashPattern({1.0, 1.0});
    if (pen_.style == PenStyle::Dash) pen.setDashPattern({5.0, 2.5});
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPolyline(path);
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    FlushText();
    painter_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brushColor_);
}

void Canvas::SetPixel(int x, int y, const QColor& c) {
    FlushText();
    painter_.fillRect(QRect(x, y, 1, 1), c);
}

}  // namespace zenoval
