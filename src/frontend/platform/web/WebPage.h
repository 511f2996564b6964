#pragma once

// The browser build's side of its page (tools/web/shell.html). Compiled to nothing elsewhere.
//
// The page mounts the writable folder on the browser's persistent storage (IndexedDB) and loads it before the
// program starts; installPersistentProfile() makes every profile write copy the folder back, so a reload or a
// closed tab continues from the last save. The page also calls in: the browser's back (or its on-screen back)
// is the device back key, and its tests ask for nodes by tag path as the play scripts do.
namespace platform::web {

void installPersistentProfile();
// The exit question was answered "Yes": the page says the game has ended.
void announceEnd();
// A text field opened or closed: the page focuses a hidden input so that a phone shows its keyboard, and sends
// what is typed there to the game.
void textInputChanged(bool open);

}  // namespace platform::web
