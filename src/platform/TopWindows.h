#pragma once

namespace platform {

class View;

// Windows the player must answer open above whatever covers the stage at that moment. A view
// that opens one (the lobby shell under the login view, say) may itself lie under a sibling that
// covers the whole stage; the window therefore goes on top of the outermost view that holds the
// opener (the view directly in a stage layer), placed where it would have been inside the opener.
// A view added there later (a screen that replaces what was shown) still goes above it.
//
// The window keeps following its opener: it leaves the stage and is deleted when the opener
// leaves the stage or is deleted. An opener in no stage, or the outermost view itself, simply takes
// the window as its own top child.
View* addOnTop(View* window, View* opener);

} // namespace platform
