/**
 * @class   vkfContextScope
 * @brief   Makes a render window's OpenGL context current for the length of
 *          a scope and restores the previous one afterwards.
 *
 * The program's mappers release their buffers from places where Qt's widget
 * has no context current (destructors, clean-up calls); deleting buffers in
 * whatever context happens to be current would free another window's.
 */
#ifndef vkfContextScope_h
#define vkfContextScope_h

class vtkOpenGLRenderWindow;
class vtkWindow;

class vkfContextScope
{
public:
  /// Uses window when it is an OpenGL render window, else fallback; with
  /// neither nothing is made current.
  vkfContextScope(vtkWindow* window, vtkOpenGLRenderWindow* fallback);
  ~vkfContextScope();

private:
  vkfContextScope(const vkfContextScope&) = delete;
  void operator=(const vkfContextScope&) = delete;

  vtkOpenGLRenderWindow* Window;
};

#endif
