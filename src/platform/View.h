#pragma once

#include "platform/EventDispatcher.h"
#include "platform/Filters.h"
#include "platform/ViewEvents.h"

#include <QGraphicsObject>
#include <QPainterPath>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QKeyEvent;

namespace platform {

class Art;
class ViewEffect;

// A node of the display tree: a QGraphicsObject with a name, named children, named and numbered
// states (a clip's frames), pointer events that bubble to its ancestors, filters, a mask and a 3D
// turn around its vertical axis.
//
// Coordinates are pixels with y downwards; x/y place the view in its parent, then scaleX/scaleY,
// rotation and rotationY act around the view's own origin (0, 0).
//
// Depth among siblings: every child stands in a depth layer (layer(), 0 unless set; the parent
// gives the numbers their meaning, see UI/Capas.h) and a higher layer always stands in front of a
// lower one. Inside its layer a child stands where it was added or last moved: addChild and
// bringToFront put it at the front of its own layer, sendToBack at the back, addChildAt /
// setChildIndex / addChildBehind at a place that is kept inside its layer. The order of children
// (childViews, childAt, index 0 at the back) is this depth order. Adding, raising, lowering and
// removing a child cost O(log n) in its number of siblings; the index-based calls walk the list.
// Never setZValue on a view.
//
// Ownership: a parent owns its children (deleting a view deletes its subtree). removeFromParent()
// hands the view back to the caller, which adds it elsewhere or deletes it (deleteLater()).
//
// In use:
//   auto* boton = new View("botonAceptar", ventana);            // a named child
//   boton->addArtState("normal", "boton/normal");                // frame 1, from our art
//   boton->addState("pressed", QRectF(0, 0, 80, 24), paintPressed);
//   boton->setHandCursor(true);
//   boton->addEventListener(ViewEvents::CLICK, this, [this](const Event& e) { aceptar(); });
//   ventana->byPath("botonAceptar")->gotoState("pressed");
// Listeners on an ancestor hear the clicks of everything inside it: read
// e.as<PointerEvent>()->target.
class View : public QGraphicsObject, public EventDispatcher {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&)>;
    using Builder = std::function<void(View& layer)>;

    explicit View(const QString& name = {}, View* parent = nullptr);
    ~View() override;

    // --- Name and tree ---
    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }
    View* parentView() const;
    // The first child (in depth order) with that name; the children of the current state count as
    // children of the view. Null when there is none.
    View* child(const QString& name) const;
    template <class T> T* child(const QString& name) const { return dynamic_cast<T*>(child(name)); }
    // A dotted path of child names ("panel.botonAceptar.etiqueta"); null if any step is missing.
    View* byPath(const QString& path) const;
    template <class T> T* byPath(const QString& path) const { return dynamic_cast<T*>(byPath(path)); }
    // Depth-first search of the whole subtree.
    View* findDescendant(const QString& name) const;
    // The dotted path from the topmost ancestor (names of the ancestors, then this one).
    QString path() const;

    // Adds (or moves) a child at the front of its layer; a view of another parent changes parent.
    // Returns the child.
    View* addChild(View* child);
    template <class T> T* add(T* child)
    {
        addChild(child);
        return child;
    }
    // index 0 is the back; an index past the end puts it on top. The child stays in its layer: an
    // index among the siblings of a lower layer puts it at the back of its own, one among a
    // higher layer at the front.
    View* addChildAt(View* child, int index);
    // Adds (or moves) a child just behind one of its siblings (in the sibling's place in the
    // drawing order: a replacement); kept inside its layer as addChildAt. A sibling that is not
    // a child of this view: at the front of its layer.
    View* addChildBehind(View* child, const View* sibling);
    // Takes the child out; the caller owns it afterwards. Not a child: nothing happens.
    View* removeChild(View* child);
    View* removeFromParent();
    void removeChildren(); // deletes every child view
    int numChildren() const;
    View* childAt(int index) const;          // null out of range
    int childIndex(const View* child) const; // -1 when not a child
    void setChildIndex(View* child, int index);
    void bringToFront();             // at the front of its layer among its siblings
    void sendToBack();               // at the back of its layer
    QList<View*> childViews() const; // in depth order, back first
    // The view's depth layer among its siblings (see above); changing it puts the view at the
    // front of the new layer. Layers run from LAYER_MIN to LAYER_MAX; others are held to them.
    static constexpr int LAYER_MIN = -256;
    static constexpr int LAYER_MAX = 255;
    int layer() const { return layer_; }
    void setLayer(int layer);
    bool containsView(const View* v) const; // v is this view or inside it
    bool onStage() const { return scene() != nullptr; }

    // --- Geometry ---
    // x()/y()/setX()/setY()/setPos() are QGraphicsItem's.
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double s);
    void setScaleY(double s);
    void setScaleXY(double s)
    {
        setScaleX(s);
        setScaleY(s);
    }
    double rotationDeg() const { return rotation_; } // turn in the plane, degrees clockwise
    void setRotationDeg(double deg);
    // Turn around the vertical axis through x = pivot (in the view's own coordinates) with
    // perspective, seen from in front of the view's centre; 90 shows the view edge-on.
    double rotationY() const { return rotationY_; }
    void setRotationY(double deg);
    void setRotationYPivot(double x);
    // Size of the drawn bounds in the parent's coordinates (own content and visible children).
    // Setting one changes the scale on that axis.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);
    // Bounds of the view and its visible children, in the coordinates of `space` (the view's own
    // when null).
    QRectF bounds(const View* space = nullptr) const;
    // The same in stage (scene) coordinates.
    QRectF stageBounds() const;
    QPointF localToStage(const QPointF& p) const { return mapToScene(p); }
    QPointF stageToLocal(const QPointF& p) const { return mapFromScene(p); }

    // --- Look ---
    double alpha() const { return opacity(); }
    void setAlpha(double a) { setOpacity(a); }
    // Own content: a painter function drawing in the view's coordinates within `rect`, or a piece
    // of art from Assets drawn into `rect` (the art's own size when rect is empty). Both are drawn
    // under the view's children and under its state content.
    void setPainter(const QRectF& rect, Painter painter);
    void setArt(const QString& artName, const QRectF& rect = {});
    void setArt(std::shared_ptr<const Art> art, const QRectF& rect = {});
    // A picture (a loaded photo), drawn smoothly scaled into rect (its own size when empty).
    void setPicture(const QImage& image, const QRectF& rect = {});
    void clearContent();
    // Area that takes the pointer in addition to the drawn content (e.g. a transparent button).
    void setHitArea(const QRectF& rect);
    QRectF contentRect() const;

    // --- States (a clip's frames): numbered from 1 in the order added, optionally named ---
    // A state shows either drawn content (painter or art) or children built by the builder the
    // first time the state is shown (kept afterwards, hidden while another state is shown).
    int addState(const QString& name, const QRectF& rect, Painter painter);
    int addState(const QString& name, Builder builder);
    int addArtState(const QString& name, const QString& artName, const QRectF& rect = {});
    int addArtState(const QString& name, std::shared_ptr<const Art> art, const QRectF& rect = {});
    int stateCount() const { return int(states_.size()); }
    bool hasState(const QString& name) const { return stateNumber(name) > 0; }
    int stateNumber(const QString& name) const; // 0 when unknown
    QString stateName(int number) const;
    // Shows a state; an unknown name or number keeps the current state (one debug line) and
    // returns false. The first added state is shown at once.
    bool gotoState(const QString& name);
    bool gotoState(int number);
    QString currentState() const; // name of the current state (empty when unnamed or none)
    int currentStateNumber() const { return current_; } // 0 when the view has no states
    // The layer of children of a builder state (built on demand); null for drawn states.
    View* stateLayer(int number);
    // Where builder states' layers stand: behind the view's own children (the default), or in
    // front of them (a state's buttons over a drawn background child).
    void setStateLayersInFront(bool on);

    // --- Pointer ---
    // Off: neither this view nor anything inside it takes the pointer; it passes to what is below.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on);
    // Off: the children do not take the pointer on their own; a press on a child targets this view.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on);
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool on) { doubleClickEnabled_ = on; }
    // Whether the pointer at stage point p would land on this view's content or children
    // (ignores what is above it and the mouse flags).
    bool hitsStagePoint(const QPointF& stagePos) const;
    // Whether a point in the view's coordinates is on its own content or hit area (children aside).
    bool hitsOwnArea(const QPointF& local) const;

    // --- Keyboard focus ---
    // A focusable view takes the focus when pressed and then gets KEY_DOWN / KEY_UP.
    bool focusable() const { return focusable_; }
    void setFocusable(bool on);
    // setFocus(), clearFocus() and hasFocus() are QGraphicsItem's.

    // --- Dragging: the view follows the pointer, its position held inside `limits` (in the
    // parent's coordinates; an empty rect means no limits). lockCenter puts the view's origin
    // under the pointer; otherwise the offset at the start is kept. One drag at a time.
    void startDrag(bool lockCenter = false, const QRectF& limits = {});
    void stopDrag();
    bool dragging() const;
    static View* draggedView();
    // Moves the dragged view for the pointer at stagePos (the pointer input calls it).
    static void dragTo(const QPointF& stagePos);

    // --- Hit tests on stage-coordinate bounding boxes ---
    bool hitTestObject(const View* other) const;
    // shapeFlag: test against the drawn content and children instead of the bounding box.
    bool hitTestPoint(const QPointF& stagePos, bool shapeFlag = false) const;

    // --- Filters, colour and mask ---
    const FilterList& filters() const { return filters_; }
    void setFilters(FilterList filters);
    void addFilter(const Filter& f);
    void clearFilters();
    ColorAdjust colorAdjust() const { return adjust_; }
    void setColorAdjust(const ColorAdjust& a);
    // Tint toward a colour with a strength 0..1 (0 removes it).
    void setTint(const QColor& color, double strength);
    void clearTint() { setTint(adjust_.tintColor, 0.0); }
    QColor tintColor() const { return adjust_.tintColor; }
    double tintStrength() const { return adjust_.tintStrength; }
    void setTintStrength(double s) { setTint(adjust_.tintColor, s); }
    double saturation() const { return adjust_.saturation; }
    void setSaturation(double s);
    // Clips the view (and its children) to a rectangle or a path in its own coordinates, or to
    // the drawn area of another view (which is then not drawn itself and may move or scale).
    void setMask(const QRectF& rect);
    void setMask(const QPainterPath& path);
    void setMask(View* maskView);
    void clearMask();
    bool hasMask() const;
    // The stage calls it before the design's scale or place in the window changes: the stage
    // bounds of a view with filters or a colour adjustment follow the window's pixels.
    void prepareWindowMappingChange();

    // --- Events ---
    // Dispatches to this view's listeners and, for a bubbling event, to its ancestors' and then
    // the stage's. Sets target (if unset) and currentTarget as it goes.
    void dispatchViewEvent(const ViewEvent& e);
    // The kit's keyboard event of a Qt key event (charCode 13 for Enter, 27 for Escape).
    static KeyboardEvent keyboardEvent(const QString& type, View* target, const QKeyEvent* k);

    // QGraphicsItem
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    // scale, rotation or 3D turn changed (x and y have QGraphicsObject's xChanged / yChanged).
    void transformChanged();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Subclasses that draw more than the kit's content override these two.
    virtual QRectF ownRect() const;
    virtual void paintOwn(QPainter& painter);
    // Gives every child of one layer a fresh, evenly spaced place (and z) in its order: the rare
    // step when two neighbours leave no room between them.
    void restackChildren(int layer);

private:
    struct Content {
        QRectF rect;
        Painter painter;
        std::shared_ptr<const Art> art;
        bool empty() const { return !painter && !art; }
    };
    struct State {
        QString name;
        Content content;
        Builder builder;
        QPointer<View> layer;
    };
    void updateTransform();
    QTransform turnInPerspective() const;
    void updateEffect();
    void showState(int number);
    void paintContent(QPainter& painter, const Content& c) const;
    QRectF contentBounds(const Content& c) const;
    View* stateLayerView() const;
    double stateLayerZ() const;

    // Where a child stands among its siblings: its layer, then its place in the layer. Places
    // are spaced apart so that a view fits between two neighbours without moving either.
    struct Depth {
        int layer = 0;
        qint64 place = 0;
        bool operator<(const Depth& o) const { return layer != o.layer ? layer < o.layer : place < o.place; }
    };
    using Children = std::map<Depth, View*>;
    // Takes a view as a child (from another parent, or out of its place among the children).
    void adopt(View* c);
    void unfileChild(View* c);
    void placeChild(View* c, const Depth& d);
    Depth frontOfLayer(int layer);
    Depth backOfLayer(int layer);
    // A place between two children (either null: none there), held inside the layer.
    Depth clampedBetween(int layer, const View* behind, const View* inFront);
    Depth placeAtIndex(int layer, int index);

    Children children_;
    Depth depth_;
    int layer_ = 0;
    Content content_;
    std::vector<State> states_;
    int current_ = 0;
    std::optional<QRectF> hitArea_;

    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
    double rotation_ = 0.0;
    double rotationY_ = 0.0;
    double rotationYPivot_ = 0.0;

    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool handCursor_ = false;
    bool doubleClickEnabled_ = false;
    bool focusable_ = false;
    bool isStateLayer_ = false;
    bool stateLayersInFront_ = false;

    FilterList filters_;
    ColorAdjust adjust_;
    ViewEffect* effect_ = nullptr;

    std::optional<QPainterPath> maskPath_;
    QPointer<View> maskView_;
};

} // namespace platform
