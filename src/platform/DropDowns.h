#pragma once

namespace platform {

class View;

// An open drop-down list stands above everything on the stage until it closes.
//
// openDropDown shows the list and takes it out of its parent (its owner) into the stage's
// drop-down layer, where it shows at the same place and size. closeDropDown hides it and gives it
// back to the owner, at its own place there. An open list also closes when its owner is hidden or
// leaves the stage, and goes with the owner when the owner is deleted. A list whose owner is on no
// stage opens in place, at the front of the owner's children.
void openDropDown(View* list);
void closeDropDown(View* list);
// Whether the list is open (shown, in the drop-down layer or in place).
bool dropDownOpen(const View* list);

} // namespace platform
