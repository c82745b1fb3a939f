#include "gl/RenderScene.h"

#include <X11/Xlib.h>

void* RenderScene::SharedDisplay()
{
  // One connection for the whole test process: an X server without -noreset
  // resets when its last client leaves, and a window opened right after
  // that (the next test, or a window re-created after Finalize) would find
  // the connection refused. Never closed; the process exit ends it.
  static ::Display* display = XOpenDisplay(nullptr);
  return display;
}
