/**
 * @class   vkfErrorCollector
 * @brief   Keeps the error texts of an internal filter instead of printing them.
 *
 * A pipeline class that runs a filter of its own watches it (and the
 * filter's executive, which adds its own "returned failure" text) and then
 * reports the failure once, in its own name, with the collected reason.
 */
#ifndef vkfErrorCollector_h
#define vkfErrorCollector_h

#include <vtkCommand.h>

#include <string>

class vtkAlgorithm;

class vkfErrorCollector : public vtkCommand
{
public:
  static vkfErrorCollector* New();
  vtkTypeMacro(vkfErrorCollector, vtkCommand);

  /// Collects the errors of `filter` and of its executive from now on.
  void Watch(vtkAlgorithm* filter);
  void Execute(vtkObject* caller, unsigned long event, void* callData) override;

  /// The message of the first error since the last Clear (without VTK's
  /// file, line and object prefix), or empty.
  const std::string& GetFirstError() const { return this->FirstError; }
  void Clear() { this->FirstError.clear(); }

protected:
  vkfErrorCollector() = default;
  ~vkfErrorCollector() override = default;

private:
  std::string FirstError;
};

#endif
