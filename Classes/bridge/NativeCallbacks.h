#pragma once

#include <string>

// What the app round the game tells it. A host calls these on the engine's thread, before or after the
// launch.

/// The asset pack is readable in the folder `path`. The splash screen waits for this in every run.
void getMountFilePath(const std::string& path);

/// The view's scale has changed; `scale` is decimal text.
void ScaleMyView(const std::string& scale);

void saveShareCallback();
