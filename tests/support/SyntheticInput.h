// Real input for tests: events go through the system's input queue (SendInput), so windows see
// them exactly as they see a user's mouse and keyboard: capture, hit testing and focus included.
#pragma once

#include <windows.h>

namespace testsupport {

// Queues a move of the pointer to a screen pixel and returns at once; safe inside a modal loop
// (the move loop, menu tracking), where pumping messages would steal the loop's own input.
void SendPointerTo(POINT screen);
// Moves the pointer to a screen pixel and pumps messages until the system reports it there.
bool MovePointerTo(POINT screen);
void PressLeftButton();
void ReleaseLeftButton();
// Presses and releases a key; it goes to the window with the focus.
void PressKey(WORD virtualKey);

} // namespace testsupport
