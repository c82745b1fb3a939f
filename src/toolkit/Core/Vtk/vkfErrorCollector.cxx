/*
 * Watch registers the collector for error events on both the filter and its executive. Execute
 * keeps only the message part of the first error text received.
 */
#include "Core/Vtk/vkfErrorCollector.h"

#include <vtkAlgorithm.h>
#include <vtkExecutive.h>
#include <vtkObjectFactory.h>

vtkStandardNewMacro(vkfErrorCollector);

void vkfErrorCollector::Watch(vtkAlgorithm* filter)
{
  filter->AddObserver(vtkCommand::ErrorEvent, this);
  filter->GetExecutive()->AddObserver(vtkCommand::ErrorEvent, this);
}

void vkfErrorCollector::Execute(vtkObject*, unsigned long, void* callData)
{
  // Later errors are ignored until Clear empties FirstError.
  if (!this->FirstError.empty() || !callData)
  {
    return;
  }
  // VTK's text is "ERROR: In <file>, line <n>\n<class> (<address>): <message>\n\n";
  // keep the message.
  std::string text = static_cast<const char*>(callData);
  // For example, "vtkFoo (0x1): bad input\n\n" becomes "bad input". Text without the marker is
  // kept whole, minus its trailing newlines.
  const std::size_t start = text.find("): ");
  if (start != std::string::npos)
  {
    text.erase(0, start + 3);
  }
  while (!text.empty() && text.back() == '\n')
  {
    text.pop_back();
  }
  this->FirstError = text;
}
