#include "platform/Stage.h"

#include "platform/Art.h"
#include "platform/DisplayConstants.h"
#include "platform/RenderIsolation.h"
#include "platform/TextField.h"
#include "platform/View.h"
#include "platform/ViewEffect.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

namespace platform {

namespace {
// The scene of a stage knows its stage, so views find it from their scene.
//
// It keeps no spatial index of its items. Qt's BSP index files an item under the scene rectangle
// it had when it was last indexed and finds it again by the rectangle it has now; a view whose
// rectangle changed in between without the index hearing of it stays filed after it is deleted,
// and the next paint of that area reads freed memory. (A card's shadow made its rectangle follow
// the window's scale: a resize, then a card leaving its hand, left such an entry.) Views announce
// their changes, but without the index no change can be missed: every paint and hit test walks
// the live tree, which for the few thousand views of a table costs less than the index.
class StageScene : public QGraphicsScene {
public:
    StageScene(Stage* stage) : QGraphicsScene(0, 0, display::STAGE_WIDTH, display::STAGE_HEIGHT), stage(stage)
    {
        setItemIndexMethod(QGraphicsScene::NoIndex);
    }
    Stage* stage;
};

bool isTextInput(View* v)
{
    for (; v; v = v->parentView())
        if (auto* tf = qobject_cast<TextField*>(v))
            return tf->isInput();
    return false;
}
} // namespace

Stage::Stage(QWidget* parent) : QGraphicsView(parent), color_(display::stageColor())
{
    scene_ = new StageScene(this);
    setScene(scene_);
    for (int i = 0; i < LAYER_COUNT; ++i) {
        auto* l = new View(layerName(Layer(i)));
        l->setZValue(i);
        scene_->addItem(l);
        layers_[size_t(i)] = l;
    }
    input_ = std::make_unique<PointerInput>(scene_, this);
    // Views are only ever added to the stage inside a layer, and a view taken out of its parent
    // leaves the scene: the layers are the scene's only top-level views.
    input_->setTopLevelViews(QList<View*>(layers_.cbegin(), layers_.cend()));
    // The stage keeps its focus while its window is not active (and works unshown, offscreen).
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(scene_, &activate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Only what changed is painted again: a still stage costs nothing, a countdown its own text.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    resize(display::STAGE_WIDTH, display::STAGE_HEIGHT);
}

Stage::~Stage()
{
    // Views go before the scene, while the stage can still be asked for.
    input_.reset();
    for (View* l : layers_)
        delete l;
    layers_.fill(nullptr);
    static_cast<StageScene*>(scene_)->stage = nullptr;
    delete scene_;
}

Stage* Stage::ofScene(const QGraphicsScene* scene)
{
    auto* s = dynamic_cast<const StageScene*>(scene);
    return s ? s->stage : nullptr;
}

Stage* Stage::of(const View* view)
{
    return view ? ofScene(view->scene()) : nullptr;
}

View* Stage::layer(Layer l) const
{
    return layers_[size_t(l)];
}

View* Stage::layer(const QString& name) const
{
    Layer l;
    return layerFromName(name, &l) ? layer(l) : nullptr;
}

View* Stage::add(View* v, Layer l)
{
    return layer(l)->addChild(v);
}

double Stage::stageWidth() const
{
    return display::STAGE_WIDTH;
}

double Stage::stageHeight() const
{
    return display::STAGE_HEIGHT;
}

void Stage::setStageColor(const QColor& c)
{
    color_ = c;
    viewport()->update();
}

View* Stage::focusedView() const
{
    for (QGraphicsItem* it = scene_->focusItem(); it; it = it->parentItem())
        if (auto* v = qobject_cast<View*>(it->toGraphicsObject()))
            return v;
    return nullptr;
}

void Stage::setFocusedView(View* v)
{
    if (!v) {
        if (QGraphicsItem* f = scene_->focusItem())
            f->clearFocus();
        return;
    }
    if (auto* tf = qobject_cast<TextField*>(v); tf && tf->isInput()) {
        tf->focusInput();
        return;
    }
    v->setFocus(Qt::OtherFocusReason);
}

QImage Stage::renderToImage(double scale, qreal dpr) const
{
    const QSizeF logical(display::STAGE_WIDTH * scale, display::STAGE_HEIGHT * scale);
    QImage img(QSize(int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr))),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(color_);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    scene_->render(&p, QRectF(QPointF(0, 0), logical), scene_->sceneRect());
    return img;
}

bool Stage::savePng(const QString& file, double scale, qreal dpr) const
{
    return renderToImage(scale, dpr).save(file, "PNG");
}

QImage Stage::screenshot() const
{
    return renderToImage(1.0, devicePixelRatioF());
}

bool Stage::saveScreenshot(const QString& file) const
{
    return screenshot().save(file, "PNG");
}

QImage Stage::renderWindow() const
{
    const_cast<Stage*>(this)->fit();
    return const_cast<Stage*>(this)->grab().toImage();
}

QImage Stage::renderView(View* v, double scale, qreal dpr)
{
    if (!v)
        return {};
    View* root = v;
    while (root->parentView())
        root = root->parentView();
    std::unique_ptr<QGraphicsScene> temp;
    QGraphicsScene* scene = v->scene();
    if (!scene) {
        temp = std::make_unique<QGraphicsScene>();
        temp->setItemIndexMethod(QGraphicsScene::NoIndex);
        RenderIsolation::quietSceneChange = true;
        temp->addItem(root);
        RenderIsolation::quietSceneChange = false;
        scene = temp.get();
    }
    // Hide everything beside the chain from the view up to its root, and keep the ancestors from
    // painting their own content.
    QList<QGraphicsItem*> hidden;
    for (QGraphicsItem* a = v; a; a = a->parentItem()) {
        const QList<QGraphicsItem*> siblings =
            a->parentItem() ? a->parentItem()->childItems() : scene->items();
        for (QGraphicsItem* s : siblings)
            if (s != a && (a->parentItem() || !s->parentItem()) && s->isVisible()) {
                s->setVisible(false);
                hidden.append(s);
            }
    }
    const QMarginsF m = ViewEffect::margins(v->filters());
    const QRectF src = v->stageBounds().marginsAdded(m);
    QImage img;
    if (!src.isEmpty()) {
        const QSizeF logical = src.size() * scale;
        img = QImage(QSize(int(std::ceil(logical.width() * dpr)), int(std::ceil(logical.height() * dpr))),
                     QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
        RenderIsolation::only = v;
        scene->render(&p, QRectF(QPointF(0, 0), logical), src);
        RenderIsolation::only = nullptr;
    }
    for (QGraphicsItem* s : hidden)
        s->setVisible(true);
    if (temp) {
        RenderIsolation::quietSceneChange = true;
        temp->removeItem(root);
        RenderIsolation::quietSceneChange = false;
    }
    return img;
}

void Stage::setFit(Fit f)
{
    fit_ = f;
    fit();
}

QRectF Stage::designRect() const
{
    const QRectF r = scene_->sceneRect();
    const QSizeF vp = viewport()->size();
    const bool fullScreen = window() && (window()->windowState() & Qt::WindowFullScreen);
    if (fit_ == Fit::FitHeight || fullScreen) {
        // Fit to the height, centred across.
        const double s = vp.height() / r.height();
        return {(vp.width() - r.width() * s) / 2, 0, r.width() * s, vp.height()};
    }
    // The whole design, keeping its proportions, at the top centre.
    const double s = std::min(vp.width() / r.width(), vp.height() / r.height());
    return {(vp.width() - r.width() * s) / 2, 0, r.width() * s, r.height() * s};
}

void Stage::fit()
{
    const QRectF r = scene_->sceneRect();
    const QRectF d = designRect();
    const double s = d.width() / r.width();
    if (!(s > 0))
        return;
    // The scene is placed by the view's transform alone (no scroll bars, no anchors), so it
    // stands exactly where designRect says.
    const QRectF shown(-d.left() / s, -d.top() / s, viewport()->width() / s, viewport()->height() / s);
    const QTransform scale = QTransform::fromScale(s, s);
    if (shown != sceneRect() || scale != transform())
        prepareMappingChange();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    setSceneRect(shown);
    setTransform(scale);
}

void Stage::prepareMappingChange()
{
    for (View* l : layers_)
        if (l)
            l->prepareWindowMappingChange();
}

void Stage::resizeEvent(QResizeEvent* e)
{
    // The view's own handling of a new size may already move the scene in the window.
    prepareMappingChange();
    QGraphicsView::resizeEvent(e);
    fit();
}

void Stage::changeEvent(QEvent* e)
{
    QGraphicsView::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        fit();
}

void Stage::drawBackground(QPainter* p, const QRectF& rect)
{
    p->fillRect(rect, display::letterboxColor());
    p->fillRect(rect.intersected(scene_->sceneRect()), color_);
}

void Stage::paintEvent(QPaintEvent* e)
{
    // Renderings made for another device pixel ratio (the window went to another screen) are
    // dropped rather than kept beside the new ones.
    const qreal ratio = devicePixelRatioF();
    if (ratio_ != 0 && ratio != ratio_)
        Art::dropCache();
    ratio_ = ratio;
    QGraphicsView::paintEvent(e);
}

void Stage::updateCursor()
{
    if (input_->wantsHandCursor())
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
}

void Stage::mousePressEvent(QMouseEvent* e)
{
    const QPointF pos = mapToScene(e->position().toPoint());
    input_->press(pos, false, e->modifiers());
    if (isTextInput(input_->targetAt(pos)))
        QGraphicsView::mousePressEvent(e);
    updateCursor();
}

void Stage::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPointF pos = mapToScene(e->position().toPoint());
    input_->press(pos, true, e->modifiers());
    if (isTextInput(input_->targetAt(pos)))
        QGraphicsView::mouseDoubleClickEvent(e);
    updateCursor();
}

void Stage::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF pos = mapToScene(e->position().toPoint());
    input_->move(pos, e->buttons() != Qt::NoButton, e->modifiers());
    if (scene_->mouseGrabberItem() || isTextInput(input_->targetAt(pos)))
        QGraphicsView::mouseMoveEvent(e);
    updateCursor();
}

void Stage::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF pos = mapToScene(e->position().toPoint());
    input_->release(pos, e->modifiers());
    if (scene_->mouseGrabberItem())
        QGraphicsView::mouseReleaseEvent(e);
    updateCursor();
}

void Stage::wheelEvent(QWheelEvent* e)
{
    // 3 steps a notch (120 units).
    const int delta = e->angleDelta().y() / 40;
    input_->wheel(mapToScene(e->position().toPoint()), delta, e->modifiers());
    e->accept();
}

void Stage::keyPressEvent(QKeyEvent* e)
{
    // Keys go to the focused view and bubble up to the stage; with no focus, the stage alone.
    if (scene_->focusItem()) {
        QGraphicsView::keyPressEvent(e);
        return;
    }
    dispatchEvent(View::keyboardEvent(ViewEvents::KEY_DOWN, nullptr, e));
}

void Stage::keyReleaseEvent(QKeyEvent* e)
{
    if (scene_->focusItem()) {
        QGraphicsView::keyReleaseEvent(e);
        return;
    }
    dispatchEvent(View::keyboardEvent(ViewEvents::KEY_UP, nullptr, e));
}

void Stage::leaveEvent(QEvent* e)
{
    input_->leave();
    updateCursor();
    QGraphicsView::leaveEvent(e);
}

} // namespace platform
