/*
 * Implements the scene's nodes on top of QGraphicsObject: a tree of views with ordered children,
 * exclusive states, effects, masks, dragging and bubbling events. The children sit in a map sorted
 * by layer and place, and every placement writes the map and Qt's z value together; a move takes
 * the view out of the map, works out a free depth and files it again. State layers are Qt children
 * outside that map. Whatever changes a view's extent announces it to Qt before the fields change.
 * One drag state is shared by all views, and events run from the target up through its parents to
 * the Stage.
 */
#include "platform/View.h"

#include "platform/Art.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/PointerInput.h"
#include "platform/RenderIsolation.h"
#include "platform/Services.h"
#include "platform/Stage.h"
#include "platform/ViewEffect.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPainter>
#include <QtMath>
#include <cmath>
#include <limits>

namespace platform {

namespace {
// How far in front of a turning view its viewer stands (the field of view of its 3D turn).
constexpr double PERSPECTIVE_DISTANCE = 1024;

// Depth: a child's z is its layer times LAYER_SPAN plus its place in the layer. Places are kept
// PLACE_GAP apart, so that about twenty views fit one after another between two neighbours, and
// inside +-PLACE_LIMIT, so that half a million raises fit before a layer is spaced out again; the
// z values stay whole numbers a double holds exactly.
constexpr qint64 PLACE_GAP = qint64(1) << 20;
constexpr qint64 PLACE_LIMIT = qint64(1) << 39;
// Twice PLACE_LIMIT, so neighbouring layers cannot overlap: places of layer 0 stay below 2^39,
// while those of layer 1 start above 2^40 - 2^39, which is 2^39 again.
constexpr double LAYER_SPAN = double(qint64(1) << 40);
// Builder states' layers stand behind or in front of every child of every layer.
constexpr double STATE_LAYER_Z = double(qint64(1) << 52);

// The one drag in progress, if any. The offset and the limits are in the coordinates of the view's
// parent, and null limits mean none. The QPointer empties itself when the view is destroyed.
struct DragState {
    QPointer<View> view;
    QPointF offset;
    QRectF limits;
};
DragState& drag()
{
    static DragState d;
    return d;
}
std::shared_ptr<const Art> artByName(const QString& name)
{
    auto a = Services::assets().art(name);
    if (!a)
        qCDebug(lcPlatform) << "no art named" << name;
    return a;
}
} // namespace

View* RenderIsolation::only = nullptr;
bool RenderIsolation::quietSceneChange = false;

View::View(const QString& name, View* parent)
{
    setObjectName(name);
    setAcceptedMouseButtons(Qt::NoButton);
    if (parent)
        parent->addChild(this);
}

View::~View()
{
    // The QPointer is cleared only in the QObject destructor, after this body; until then dragTo()
    // could still move a view that is half gone.
    if (drag().view == this)
        drag().view = nullptr;
    // Children go first, while this is still a View, so that they can leave our list cleanly.
    const auto items = childItems();
    for (QGraphicsItem* it : items)
        if (auto* v = qobject_cast<View*>(it->toGraphicsObject()))
            delete v;
    // The parent's map holds plain pointers, so the entry has to go before this view does.
    if (View* p = parentView())
        p->unfileChild(this);
}

View* View::parentView() const
{
    return qobject_cast<View*>(parentObject());
}

View* View::stateLayerView() const
{
    // State numbers start at 1 and 0 means no state, hence the minus one at each access to the
    // vector. A state that has no builder, or whose layer is not built yet, gives null here.
    if (current_ <= 0 || current_ > int(states_.size()))
        return nullptr;
    return states_[size_t(current_ - 1)].layer;
}

View* View::child(const QString& name) const
{
    // Own children come before those of the current state's layer, and with duplicate names the
    // rearmost one wins. Layers of states that are not showing are not searched.
    for (const auto& [depth, c] : children_)
        if (c->name() == name)
            return c;
    if (View* layer = stateLayerView())
        return layer->child(name);
    return nullptr;
}

View* View::byPath(const QString& path) const
{
    const View* v = this;
    if (path.isEmpty())
        return const_cast<View*>(this);
    // "panel.title" asks this view for panel and that one for title. As child() looks through the
    // current state's layer, a path does not name state layers, which is also why path() leaves
    // them out.
    for (const QString& step : path.split(QLatin1Char('.'))) {
        v = v->child(step);
        if (!v)
            return nullptr;
    }
    return const_cast<View*>(v);
}

View* View::findDescendant(const QString& name) const
{
    const auto items = childItems();
    for (QGraphicsItem* it : items) {
        auto* v = qobject_cast<View*>(it->toGraphicsObject());
        if (!v)
            continue;
        // A state layer carries the name of its state, so it is not offered as a match, but its
        // contents are searched, even when hidden. The search is depth first: a view's whole
        // subtree comes before its next sibling.
        if (!v->isStateLayer_ && v->name() == name)
            return v;
        if (View* d = v->findDescendant(name))
            return d;
    }
    return nullptr;
}

QString View::path() const
{
    QStringList names;
    // The result starts with the name of the topmost view, whereas byPath() starts below the view
    // it is called on: "root.panel.title" here corresponds to root->byPath("panel.title").
    for (const View* v = this; v; v = v->parentView())
        if (!v->isStateLayer_)
            names.prepend(v->name());
    return names.join(QLatin1Char('.'));
}

bool View::containsView(const View* v) const
{
    for (; v; v = v->parentView())
        if (v == this)
            return true;
    return false;
}

View* View::addChild(View* c)
{
    // containsView() counts the view itself, so this one test refuses both c == this and an
    // ancestor, either of which would close the tree into a ring.
    if (!c || c->containsView(this)) {
        qCDebug(lcPlatform) << "addChild refused: a view cannot hold itself or an ancestor";
        return c;
    }
    adopt(c);
    placeChild(c, frontOfLayer(c->layer_));
    return c;
}

View* View::addChildAt(View* c, int index)
{
    if (!c || c->containsView(this)) {
        qCDebug(lcPlatform) << "addChild refused: a view cannot hold itself or an ancestor";
        return c;
    }
    adopt(c);
    // adopt() has already taken c out of the map, so the index counts the other siblings only.
    // With a, b, c in one layer, moving a to index 2 finds b and c before it and gives b, c, a.
    placeChild(c, placeAtIndex(c->layer_, index));
    return c;
}

View* View::addChildBehind(View* c, const View* sibling)
{
    if (!c || c->containsView(this)) {
        qCDebug(lcPlatform) << "addChild refused: a view cannot hold itself or an ancestor";
        return c;
    }
    adopt(c);
    // The depth only finds a candidate: a view of another parent may have the same depth, so the
    // pointer is compared as well. A sibling that is null, c itself or not a child here sends c to
    // the front of its layer.
    const auto it = sibling && sibling != c ? children_.find(sibling->depth_) : children_.end();
    if (it == children_.end() || it->second != sibling) {
        placeChild(c, frontOfLayer(c->layer_));
        return c;
    }
    const View* behind = it == children_.begin() ? nullptr : std::prev(it)->second;
    placeChild(c, clampedBetween(c->layer_, behind, sibling));
    return c;
}

void View::adopt(View* c)
{
    // Leaves c as a child that is in no map; the caller must follow with placeChild(). Removal
    // comes first because depth_ is the key of the old entry and will be overwritten. When c
    // enters a scene, setParentItem() sends ADDED_TO_STAGE at once, so listeners run while
    // childIndex(c) is still -1.
    if (View* old = c->parentView(); old == this) {
        unfileChild(c);
    } else {
        if (old)
            old->unfileChild(c);
        c->setParentItem(this);
    }
}

void View::unfileChild(View* c)
{
    // State layers are not filed, and their depth_ may equal that of a real child. Comparing the
    // pointer keeps that child's entry from being erased in their place.
    const auto it = children_.find(c->depth_);
    if (it != children_.end() && it->second == c)
        children_.erase(it);
}

void View::placeChild(View* c, const Depth& d)
{
    // The depth, the map key and the z value must agree, or lookups and drawing order drift apart.
    // c must have been unfiled and d must be free, since an entry already at d would be replaced.
    // Layer 2, place 3 * 2^20 gives z = 2^41 + 3 * 2^20.
    c->depth_ = d;
    children_[d] = c;
    c->setZValue(c->layer_ * LAYER_SPAN + double(d.place));
}

View::Depth View::frontOfLayer(int layer)
{
    // The first key of the next layer, stepped back once, is the frontmost view of this one. An
    // empty layer starts at place 0; with views at 0 and 2^20 the next place is 2^21. Once
    // PLACE_LIMIT is near, the layer is spaced out around 0 and the search is repeated, as the old
    // places no longer hold.
    const auto next = children_.lower_bound(Depth{layer + 1, std::numeric_limits<qint64>::min()});
    if (next == children_.begin() || std::prev(next)->first.layer != layer)
        return {layer, 0};
    const qint64 front = std::prev(next)->first.place;
    if (front + PLACE_GAP < PLACE_LIMIT)
        return {layer, front + PLACE_GAP};
    restackChildren(layer);
    return frontOfLayer(layer);
}

View::Depth View::backOfLayer(int layer)
{
    const auto first = children_.lower_bound(Depth{layer, std::numeric_limits<qint64>::min()});
    if (first == children_.end() || first->first.layer != layer)
        return {layer, 0};
    const qint64 back = first->first.place;
    if (back - PLACE_GAP > -PLACE_LIMIT)
        return {layer, back - PLACE_GAP};
    restackChildren(layer);
    return backOfLayer(layer);
}

View::Depth View::clampedBetween(int layer, const View* behind, const View* inFront)
{
    // A place among a higher layer is the front of this one, among a lower layer its back.
    if (behind && behind->layer_ > layer)
        return frontOfLayer(layer);
    if (inFront && inFront->layer_ < layer)
        return backOfLayer(layer);
    if (behind && behind->layer_ < layer)
        behind = nullptr;
    if (inFront && inFront->layer_ > layer)
        inFront = nullptr;
    // What is left of the two neighbours is in this layer now. A missing one means that the gap is
    // at that end of the layer; with both missing, frontOfLayer() gives the next place at the
    // front, or 0 in an empty layer.
    if (!behind)
        return inFront ? backOfLayer(layer) : frontOfLayer(layer);
    if (!inFront)
        return frontOfLayer(layer);
    // Takes the middle, so between 0 and 1048576 the new place is 524288. A difference of 2 still
    // leaves one whole number between, a difference of 1 leaves none.
    if (inFront->depth_.place - behind->depth_.place >= 2)
        return {layer, behind->depth_.place + (inFront->depth_.place - behind->depth_.place) / 2};
    // No room between the two: the layer is spaced out again and the two looked up anew.
    restackChildren(layer);
    return clampedBetween(layer, behind, inFront);
}

View::Depth View::placeAtIndex(int layer, int index)
{
    // The walk to an index is the one step that goes over the siblings; raising and adding at the
    // front or beside a sibling do not.
    index = std::max(index, 0);
    // The index runs over the children of all layers, but the result stays in the given one. With
    // a and b in layer 0 and t in layer 1, index 3 for a view of layer 0 finds t behind it and
    // ends up just in front of b. An index past the end leaves inFront null.
    const View* behind = nullptr;
    const View* inFront = nullptr;
    int i = 0;
    for (const auto& [depth, v] : children_) {
        if (i == index) {
            inFront = v;
            break;
        }
        behind = v;
        ++i;
    }
    return clampedBetween(layer, behind, inFront);
}

void View::restackChildren(int layer)
{
    // The whole layer is taken out before anything goes back in, because a new place may equal the
    // old place of a view that has not moved yet. The order is kept: five views end up at -2, -1,
    // 0, 1 and 2 gaps.
    QList<View*> inLayer;
    for (auto it = children_.lower_bound(Depth{layer, std::numeric_limits<qint64>::min()});
         it != children_.end() && it->first.layer == layer;) {
        inLayer << it->second;
        it = children_.erase(it);
    }
    // Centred on 0, so that both ends have room to grow.
    qint64 place = -qint64(inLayer.size() / 2) * PLACE_GAP;
    for (View* v : inLayer) {
        placeChild(v, Depth{layer, place});
        place += PLACE_GAP;
    }
}

void View::setLayer(int layer)
{
    layer = std::clamp(layer, LAYER_MIN, LAYER_MAX);
    if (layer == layer_)
        return;
    View* p = parentView();
    // The entry must go before placeChild() overwrites depth_. The view arrives at the front of
    // its new layer; without a parent only the number is kept, and addChild() uses it later.
    if (p)
        p->unfileChild(this);
    layer_ = layer;
    if (p)
        p->placeChild(this, p->frontOfLayer(layer));
}

View* View::removeChild(View* c)
{
    if (!c || c->parentView() != this)
        return nullptr;
    unfileChild(c);
    // Clearing the parent leaves the item in the scene as a top-level one, so it has to be removed
    // from there too. After that neither Qt's tree nor the scene owns the view, and the caller
    // decides about its life.
    c->setParentItem(nullptr);
    if (QGraphicsScene* s = c->scene())
        s->removeItem(c);
    return c;
}

View* View::removeFromParent()
{
    if (View* p = parentView())
        return p->removeChild(this);
    if (QGraphicsScene* s = scene())
        s->removeItem(this);
    return this;
}

void View::removeChildren()
{
    // A copy is needed because each deleted child erases itself from children_. State layers are
    // not in that list and survive.
    const QList<View*> copy = childViews();
    for (View* c : copy)
        delete c;
}

int View::numChildren() const
{
    return int(children_.size());
}

View* View::childAt(int index) const
{
    if (index < 0 || index >= int(children_.size()))
        return nullptr;
    // The map can only be walked step by step; the frontmost child is reached directly from the
    // end.
    if (index == int(children_.size()) - 1)
        return children_.rbegin()->second;
    return std::next(children_.begin(), index)->second;
}

int View::childIndex(const View* c) const
{
    if (!c)
        return -1;
    const auto it = children_.find(c->depth_);
    if (it == children_.end() || it->second != c)
        return -1;
    return int(std::distance(children_.begin(), it));
}

void View::setChildIndex(View* c, int index)
{
    // The index serves as a membership test, so a view of another parent is not adopted by this
    // call.
    if (childIndex(c) >= 0)
        addChildAt(c, index);
}

void View::bringToFront()
{
    if (View* p = parentView()) {
        // Taken out first, so that its own place does not count: the only view of a layer returns
        // to place 0 instead of climbing with each call. The view passes its siblings of the same
        // layer only.
        p->unfileChild(this);
        p->placeChild(this, p->frontOfLayer(layer_));
    }
}

void View::sendToBack()
{
    if (View* p = parentView()) {
        p->unfileChild(this);
        p->placeChild(this, p->backOfLayer(layer_));
    }
}

QList<View*> View::childViews() const
{
    QList<View*> r;
    r.reserve(qsizetype(children_.size()));
    for (const auto& [depth, c] : children_)
        r << c;
    return r;
}

// --- Geometry ---

void View::setScaleX(double s)
{
    // An unchanged value returns early in each of these setters, which spares the listeners of
    // transformChanged, such as a view masked by this one, a needless repaint.
    if (scaleX_ == s)
        return;
    scaleX_ = s;
    updateTransform();
}

void View::setScaleY(double s)
{
    if (scaleY_ == s)
        return;
    scaleY_ = s;
    updateTransform();
}

void View::setRotationDeg(double deg)
{
    if (rotation_ == deg)
        return;
    rotation_ = deg;
    updateTransform();
}

void View::setRotationY(double deg)
{
    if (rotationY_ == deg)
        return;
    rotationY_ = deg;
    updateTransform();
}

void View::setRotationYPivot(double x)
{
    if (rotationYPivot_ == x)
        return;
    rotationYPivot_ = x;
    updateTransform();
}

void View::updateTransform()
{
    // Points are scaled, turned in 3D around the pivot, then rotated in the plane.
    QTransform t;
    t.rotate(rotation_);
    t.scale(scaleX_, scaleY_);
    // In a QTransform product the left factor is applied to the points first. The turn therefore
    // works in the view's local coordinates, the ones in which its pivot and the centre of
    // bounds() are measured.
    if (rotationY_ != 0.0)
        t = turnInPerspective() * t;
    setTransform(t);
    emit transformChanged();
}

QTransform View::turnInPerspective() const
{
    // The turn about the vertical axis x = pivot, seen from PERSPECTIVE_DISTANCE in front of the
    // view's centre (c): a point at x goes to depth z = (x - pivot) sin a and is drawn at
    // c + (p - c) / w with w = 1 - z / d, p being the turned point before the projection. The
    // vanishing point in the middle makes the top and bottom edges slant alike.
    const QPointF c = bounds().center();
    // With centre and pivot at 0 and a turn of 60 degrees, x = 100 turns to 50 at depth 86.6; w is
    // 1 - 86.6 / 1024 = 0.915, so it is drawn at about 54.6. Positive depth is nearer to the
    // viewer and appears larger.
    const double a = qDegreesToRadians(rotationY_);
    const double k = std::sin(a) / PERSPECTIVE_DISTANCE;
    const double cosA = std::cos(a);
    const double pv = rotationYPivot_;
    // Homogeneous: x' = m11 x + m21 y + m31, y' = m12 x + m22 y + m32, w = m13 x + m23 y + m33.
    return QTransform(cosA - c.x() * k, -c.y() * k, -k, //
                      0, 1, 0,                          //
                      c.x() * pv * k + pv * (1 - cosA), c.y() * pv * k, 1 + pv * k);
}

QRectF View::bounds(const View* space) const
{
    QRectF r = ownRect();
    const auto items = childItems();
    for (QGraphicsItem* it : items) {
        if (!it->isVisible())
            continue;
        QRectF cr;
        if (auto* v = qobject_cast<View*>(it->toGraphicsObject()))
            cr = v->bounds(nullptr);
        else
            cr = it->boundingRect() | it->childrenBoundingRect();
        // A child without any extent must not pull the bounds toward its origin. A rectangle with
        // just one zero side, such as a vertical line, is not null and still counts.
        if (cr.isEmpty() && cr.isNull())
            continue;
        cr = it->mapRectToParent(cr);
        r = r.isNull() ? cr : r.united(cr);
    }
    if (!space)
        return r;
    return mapRectToItem(space, r);
}

QRectF View::stageBounds() const
{
    return mapRectToScene(bounds(nullptr));
}

double View::width() const
{
    // Measured in the parent's coordinates, so scale and rotation are included: a 100 by 50 view
    // turned by 90 degrees in the plane has a width of 50.
    return mapRectToParent(bounds(nullptr)).width();
}

double View::height() const
{
    return mapRectToParent(bounds(nullptr)).height();
}

void View::setWidth(double w)
{
    // Divides by the unscaled local width, so repeated calls do not add up: 100 units wide and w =
    // 50 gives scale 0.5 each time. An empty view keeps its scale, as there is nothing to divide
    // by.
    const double local = bounds(nullptr).width();
    if (local > 0)
        setScaleX(w / local);
}

void View::setHeight(double h)
{
    const double local = bounds(nullptr).height();
    if (local > 0)
        setScaleY(h / local);
}

// --- Content and states ---

QRectF View::contentBounds(const Content& c) const
{
    if (!c.rect.isEmpty())
        return c.rect;
    if (c.art)
        return QRectF(QPointF(0, 0), c.art->naturalSize());
    return {};
}

void View::setPainter(const QRectF& rect, Painter painter)
{
    // Qt has to hear of the change while boundingRect() still returns the old area; otherwise the
    // scene would keep the view filed under stale bounds and leave old pixels behind.
    prepareGeometryChange();
    content_ = Content{rect, std::move(painter), nullptr};
    update();
}

void View::setArt(const QString& artName, const QRectF& rect)
{
    auto a = artByName(artName);
    setArt(a, rect);
}

void View::setArt(std::shared_ptr<const Art> art, const QRectF& rect)
{
    if (art && art == content_.art && rect == content_.rect && !content_.painter)
        return; // the same look: nothing to paint again
    prepareGeometryChange();
    content_ = Content{rect, {}, std::move(art)};
    update();
}

void View::setPicture(const QImage& image, const QRectF& rect)
{
    const QRectF r = rect.isEmpty() ? QRectF(QPointF(0, 0), image.size()) : rect;
    const QPixmap pm = QPixmap::fromImage(image);
    // The closure holds its own pixmap and rectangle, so the caller's image may go away. The
    // render hint does not leak into later drawing, because paintContent() saves and restores the
    // painter around this call.
    setPainter(r, [pm, r](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(r, pm, QRectF(pm.rect()));
    });
}

void View::clearContent()
{
    prepareGeometryChange();
    content_ = Content{};
    update();
}

void View::setHitArea(const QRectF& rect)
{
    hitArea_ = rect;
}

QRectF View::contentRect() const
{
    // Unites the view's permanent content with that of the current state. What a builder state
    // creates is not in here: its layer is a child item, which bounds() adds.
    QRectF r = content_.empty() ? QRectF() : contentBounds(content_);
    if (current_ > 0) {
        const State& s = states_[size_t(current_ - 1)];
        if (!s.content.empty()) {
            const QRectF sr = contentBounds(s.content);
            r = r.isNull() ? sr : r.united(sr);
        }
    }
    return r;
}

QRectF View::ownRect() const
{
    return contentRect();
}

int View::addState(const QString& name, const QRectF& rect, Painter painter)
{
    State s;
    s.name = name;
    s.content = Content{rect, std::move(painter), nullptr};
    states_.push_back(std::move(s));
    // The first state added shows at once, so a view with states does not stay blank until
    // gotoState(). The returned size is the new state's number, counted from 1.
    if (current_ == 0)
        showState(1);
    return int(states_.size());
}

int View::addState(const QString& name, Builder builder)
{
    State s;
    s.name = name;
    s.builder = std::move(builder);
    states_.push_back(std::move(s));
    // Showing the first state also runs its builder, before this call returns. Builders of later
    // states wait until stateLayer() first asks for their layer.
    if (current_ == 0)
        showState(1);
    return int(states_.size());
}

int View::addArtState(const QString& name, const QString& artName, const QRectF& rect)
{
    return addArtState(name, artByName(artName), rect);
}

int View::addArtState(const QString& name, std::shared_ptr<const Art> art, const QRectF& rect)
{
    State s;
    s.name = name;
    s.content = Content{rect, {}, std::move(art)};
    states_.push_back(std::move(s));
    if (current_ == 0)
        showState(1);
    return int(states_.size());
}

int View::stateNumber(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    // The first of several states with the same name wins. The 0 for an unknown or empty name is
    // what gotoState() tests for.
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return int(i + 1);
    return 0;
}

QString View::stateName(int number) const
{
    return number > 0 && number <= int(states_.size()) ? states_[size_t(number - 1)].name : QString();
}

bool View::gotoState(const QString& name)
{
    const int n = stateNumber(name);
    if (n == 0) {
        qCDebug(lcPlatform) << "view" << path() << "has no state" << name;
        return false;
    }
    showState(n);
    return true;
}

bool View::gotoState(int number)
{
    if (number <= 0 || number > int(states_.size())) {
        qCDebug(lcPlatform) << "view" << path() << "has no state" << number;
        return false;
    }
    showState(number);
    return true;
}

QString View::currentState() const
{
    return stateName(current_);
}

View* View::stateLayer(int number)
{
    if (number <= 0 || number > int(states_.size()))
        return nullptr;
    State& s = states_[size_t(number - 1)];
    if (!s.builder)
        return nullptr;
    if (!s.layer) {
        auto* layer = new View(s.name);
        layer->isStateLayer_ = true;
        // Attached to Qt directly rather than through addChild(), so the layer is not counted,
        // indexed or restacked with the children.
        layer->setParentItem(this);
        layer->setZValue(stateLayerZ());
        layer->setVisible(number == current_);
        // Stored before the builder runs, so that a builder asking for this state's layer gets the
        // one being filled instead of starting a second one.
        s.layer = layer;
        s.builder(*layer);
    }
    return s.layer;
}

void View::setStateLayersInFront(bool on)
{
    stateLayersInFront_ = on;
    for (State& s : states_)
        if (s.layer)
            s.layer->setZValue(stateLayerZ());
}

double View::stateLayerZ() const
{
    return stateLayersInFront_ ? STATE_LAYER_Z : -STATE_LAYER_Z;
}

void View::showState(int number)
{
    if (number == current_)
        return;
    prepareGeometryChange();
    // The old layer is hidden first, since stateLayerView() goes by current_. The number is then
    // set before stateLayer(), which may build the layer just now and takes its visibility from
    // current_. The event comes last, when listeners can already see the new state in place.
    if (View* old = stateLayerView())
        old->setVisible(false);
    current_ = number;
    if (View* layer = stateLayer(number))
        layer->setVisible(true);
    update();
    dispatchViewEvent(ViewEvent(ViewEvents::STATE_CHANGED, this, false));
}

// --- Pointer ---

void View::setMouseEnabled(bool on)
{
    mouseEnabled_ = on;
}

void View::setHandCursor(bool on)
{
    handCursor_ = on;
}

bool View::hitsStagePoint(const QPointF& stagePos) const
{
    if (!isVisible())
        return false;
    const QPointF local = mapFromScene(stagePos);
    // The mask limits everything below it, children and hit area included, so a point outside it
    // ends the search here.
    if (hasMask() && !shape().contains(local))
        return false;
    if (hitsOwnArea(local))
        return true;
    const auto items = childItems();
    for (QGraphicsItem* it : items) {
        if (!it->isVisible())
            continue;
        if (auto* v = qobject_cast<View*>(it->toGraphicsObject())) {
            if (v->hitsStagePoint(stagePos))
                return true;
        } else if (it->contains(it->mapFromScene(stagePos))) {
            return true;
        }
    }
    return false;
}

bool View::hitsOwnArea(const QPointF& local) const
{
    // The hit area adds to the drawn rectangle and does not replace it. Both are plain rectangles
    // in local coordinates; transparent pixels inside them count as hits.
    return ownRect().contains(local) || (hitArea_ && hitArea_->contains(local));
}

void View::setFocusable(bool on)
{
    focusable_ = on;
    setFlag(ItemIsFocusable, on);
}

// --- Dragging ---

void View::startDrag(bool lockCenter, const QRectF& limits)
{
    DragState& d = drag();
    d.view = this;
    d.limits = limits;
    const QPointF pointer = parentItem() ? parentItem()->mapFromScene(PointerInput::lastPosition())
                                         : PointerInput::lastPosition();
    // The offset keeps the grabbed point under the pointer: a view at (100, 50) grabbed at (110,
    // 55) stores (-10, -5), and a pointer at (200, 100) then puts it at (190, 95). With lockCenter
    // the view's origin goes to the pointer itself.
    d.offset = lockCenter ? QPointF() : pos() - pointer;
}

void View::stopDrag()
{
    if (drag().view == this)
        drag().view = nullptr;
}

bool View::dragging() const
{
    return drag().view == this;
}

View* View::draggedView()
{
    return drag().view;
}

void View::dragTo(const QPointF& stagePos)
{
    DragState& d = drag();
    View* v = d.view;
    if (!v)
        return;
    QPointF p = (v->parentItem() ? v->parentItem()->mapFromScene(stagePos) : stagePos) + d.offset;
    if (!d.limits.isNull()) {
        // The limits hold the view's position, not its edges. std::clamp needs an upper bound not
        // below the lower one, so limits of negative width pin the view to left() instead of being
        // undefined.
        p.setX(std::clamp(p.x(), d.limits.left(), std::max(d.limits.left(), d.limits.right())));
        p.setY(std::clamp(p.y(), d.limits.top(), std::max(d.limits.top(), d.limits.bottom())));
    }
    v->setPos(p);
}

// --- Hit tests ---

bool View::hitTestObject(const View* other) const
{
    return other && stageBounds().intersects(other->stageBounds());
}

bool View::hitTestPoint(const QPointF& stagePos, bool shapeFlag) const
{
    if (shapeFlag)
        return hitsStagePoint(stagePos);
    return stageBounds().contains(stagePos);
}

// --- Filters, colour, mask ---

void View::setFilters(FilterList filters)
{
    filters_ = std::move(filters);
    updateEffect();
}

void View::addFilter(const Filter& f)
{
    filters_.push_back(f);
    updateEffect();
}

void View::clearFilters()
{
    filters_.clear();
    updateEffect();
}

void View::setColorAdjust(const ColorAdjust& a)
{
    // setTint() and setSaturation() change a copy of the current adjustment and pass it through
    // here, so these ranges hold for them too and neither resets the other's values. Saturation
    // has no upper end.
    adjust_ = a;
    adjust_.tintStrength = std::clamp(adjust_.tintStrength, 0.0, 1.0);
    adjust_.saturation = std::max(0.0, adjust_.saturation);
    updateEffect();
}

void View::setTint(const QColor& color, double strength)
{
    ColorAdjust a = adjust_;
    a.tintColor = color;
    a.tintStrength = strength;
    setColorAdjust(a);
}

void View::setSaturation(double s)
{
    ColorAdjust a = adjust_;
    a.saturation = s;
    setColorAdjust(a);
}

void View::updateEffect()
{
    // The effect's reach is part of the view's stage bounds, and a change of bounds is announced
    // while the old ones still hold: Qt announces an effect's removal only once it is gone, and
    // the effect its new reach only once it has it, too late for a scene that files views by
    // their bounds (it would look for the view in too small an area).
    if (adjust_.isIdentity() && filters_.empty()) {
        if (effect_) {
            prepareGeometryChange();
            setGraphicsEffect(nullptr); // deletes it
            effect_ = nullptr;
        }
        return;
    }
    // The item takes ownership of the effect; effect_ is only a second pointer to it. One effect
    // is kept and set up again for as long as any filter or adjustment is active.
    if (!effect_) {
        effect_ = new ViewEffect;
        setGraphicsEffect(effect_);
    }
    // Both sides are the reach around an empty rectangle, now and with the new filters. The colour
    // adjustment has no part in it, so fading a tint does not refile the view on every step.
    if (effect_->boundingRectFor(QRectF()) != QRectF().marginsAdded(ViewEffect::margins(filters_)))
        prepareGeometryChange();
    effect_->setup(adjust_, filters_);
}

void View::prepareWindowMappingChange()
{
    // An effect bounds its view (and everything inside it) in window pixels, so those bounds move
    // with the window's scale; announcing the view announces its subtree.
    if (effect_) {
        prepareGeometryChange();
        return;
    }
    const auto items = childItems();
    for (QGraphicsItem* it : items)
        if (auto* v = qobject_cast<View*>(it->toGraphicsObject()))
            v->prepareWindowMappingChange();
}

void View::setMask(const QRectF& rect)
{
    QPainterPath p;
    p.addRect(rect);
    setMask(p);
}

void View::setMask(const QPainterPath& path)
{
    // A path and a mask view exclude each other, as shape() would prefer the path; whichever was
    // set before is dropped.
    clearMask();
    prepareGeometryChange();
    maskPath_ = path;
    setFlag(ItemClipsToShape, true);
    setFlag(ItemClipsChildrenToShape, true);
    update();
}

void View::setMask(View* maskView)
{
    clearMask();
    if (!maskView)
        return;
    prepareGeometryChange();
    maskView_ = maskView;
    maskView->setVisible(false);
    // This view's shape follows from where the mask stands, so a move or transform of the mask has
    // to refresh this view, which Qt would not do by itself for an unrelated item.
    auto refresh = [this] {
        prepareGeometryChange();
        update();
    };
    connect(maskView, &QGraphicsObject::xChanged, this, refresh);
    connect(maskView, &QGraphicsObject::yChanged, this, refresh);
    connect(maskView, &View::transformChanged, this, refresh);
    setFlag(ItemClipsToShape, true);
    setFlag(ItemClipsChildrenToShape, true);
    update();
}

void View::clearMask()
{
    if (maskView_)
        disconnect(maskView_, nullptr, this, nullptr);
    if (!hasMask())
        return;
    prepareGeometryChange();
    maskPath_.reset();
    maskView_ = nullptr;
    setFlag(ItemClipsToShape, false);
    setFlag(ItemClipsChildrenToShape, false);
    update();
}

bool View::hasMask() const
{
    return maskPath_.has_value() || !maskView_.isNull();
}

QPainterPath View::shape() const
{
    if (maskPath_)
        return *maskPath_;
    if (maskView_) {
        // The mask's own drawn area, whether or not it is shown.
        QRectF r = maskView_->ownRect();
        // A hidden mask hides its children in Qt as well, so its bounds() would skip them; they
        // are united by hand here.
        for (const auto& [depth, c] : maskView_->children_)
            r = r.united(c->mapRectToParent(c->bounds(nullptr)));
        QPainterPath p;
        // Mapped as a polygon, so a mask that is rotated against this view clips along its slanted
        // edges and not along their upright bounding box.
        p.addPolygon(maskView_->mapToItem(this, r));
        p.closeSubpath();
        return p;
    }
    QPainterPath p;
    // boundingRect() calls shape() when there is a mask, and shape() gets here only when there is
    // none; that keeps the two from calling each other without end.
    p.addRect(boundingRect());
    return p;
}

// --- Events ---

void View::dispatchViewEvent(const ViewEvent& e)
{
    // The route is fixed before any listener runs, so moving a view during the dispatch does not
    // change who hears the event, and views deleted on the way are skipped. For a button in a
    // panel it is button, panel, then the Stage, which is also looked up beforehand in case the
    // view leaves the scene.
    QList<QPointer<View>> chain;
    for (View* v = this; v; v = v->parentView()) {
        chain.append(v);
        if (!e.bubbles)
            break;
    }
    QPointer<Stage> stage = e.bubbles ? Stage::ofScene(scene()) : nullptr;
    auto& event = const_cast<ViewEvent&>(e);
    if (!event.target)
        event.target = this;
    // A listener may delete the target (a button that closes its window); later listeners then
    // see no target rather than a dangling one.
    const QPointer<View> target = event.target;
    for (const QPointer<View>& v : chain) {
        if (!v)
            continue;
        event.target = target;
        e.currentTarget = v;
        v->dispatchEvent(e);
        if (e.propagationStopped())
            return;
    }
    if (stage) {
        event.target = target;
        e.currentTarget = nullptr;
        stage->dispatchEvent(e);
    }
}

QVariant View::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt reports this to every item of a subtree that enters or leaves a scene, so each view sends
    // its own event and none bubbles. A dragged view that leaves also ends its drag. While
    // quietSceneChange is set, neither happens.
    if (change == ItemSceneHasChanged && !RenderIsolation::quietSceneChange) {
        const bool on = value.value<QGraphicsScene*>() != nullptr;
        if (!on && drag().view == this)
            drag().view = nullptr;
        dispatchViewEvent(
            ViewEvent(on ? ViewEvents::ADDED_TO_STAGE : ViewEvents::REMOVED_FROM_STAGE, this, false));
    }
    return QGraphicsObject::itemChange(change, value);
}

static int charCodeOf(const QKeyEvent* k)
{
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    default:
        // The first UTF-16 unit of the typed text: 97 for a, 65 with Shift, and 0 for keys without
        // text such as the arrows.
        return k->text().isEmpty() ? 0 : int(k->text().at(0).unicode());
    }
}

KeyboardEvent View::keyboardEvent(const QString& type, View* target, const QKeyEvent* k)
{
    KeyboardEvent e(type, target, true);
    e.keyCode = k->key();
    e.charCode = charCodeOf(k);
    e.text = k->text();
    e.modifiers = k->modifiers();
    return e;
}

static void sendKey(View* v, const QString& type, QKeyEvent* k)
{
    v->dispatchViewEvent(View::keyboardEvent(type, v, k));
}

void View::keyPressEvent(QKeyEvent* event)
{
    // The base handler is not called because it would ignore the event and Qt would offer it to
    // the parent item next; the parents already hear it through the bubbling dispatch.
    sendKey(this, ViewEvents::KEY_DOWN, event);
}

void View::keyReleaseEvent(QKeyEvent* event)
{
    sendKey(this, ViewEvents::KEY_UP, event);
}

void View::focusInEvent(QFocusEvent* event)
{
    QGraphicsObject::focusInEvent(event);
    dispatchViewEvent(ViewEvent(ViewEvents::FOCUS_IN, this, false));
}

void View::focusOutEvent(QFocusEvent* event)
{
    QGraphicsObject::focusOutEvent(event);
    dispatchViewEvent(ViewEvent(ViewEvents::FOCUS_OUT, this, false));
}

// --- Painting ---

QRectF View::boundingRect() const
{
    const QRectF r = ownRect();
    if (!hasMask())
        return r;
    // A mask clips the children to its area, and the stage clips their repaints to this rectangle:
    // it covers the mask whether or not the view draws anything of its own.
    const QRectF m = shape().boundingRect();
    return r.isNull() ? m : r.united(m);
}

void View::paintContent(QPainter& painter, const Content& c) const
{
    if (c.painter) {
        painter.save();
        c.painter(painter);
        painter.restore();
    } else if (c.art) {
        c.art->draw(painter, contentBounds(c));
    }
}

void View::paintOwn(QPainter& painter)
{
    // The permanent content lies beneath that of the current state. A state made by a builder
    // normally has nothing to draw here, as its layer paints as an item of its own.
    paintContent(painter, content_);
    if (current_ > 0)
        paintContent(painter, states_[size_t(current_ - 1)].content);
}

void View::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // While a view is isolated, only it and its descendants draw; the other items are still
    // visited but leave the picture untouched.
    if (RenderIsolation::only && !RenderIsolation::only->containsView(this))
        return;
    paintOwn(*painter);
}

} // namespace platform
