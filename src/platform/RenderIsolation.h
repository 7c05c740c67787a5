#pragma once

namespace platform {

class View;

// State shared by View and Stage::renderView while one view is rendered alone.
namespace RenderIsolation {
// The view being rendered: its ancestors skip their own painting. Null otherwise.
extern View* only;
// True while a lone view is put into a scene just to be rendered: no stage events then.
extern bool quietSceneChange;
} // namespace RenderIsolation

} // namespace platform
