// Collects the error and warning texts a VTK object reports, so tests can
// check them without anything reaching the output window.
#ifndef MessageCatcher_h
#define MessageCatcher_h

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkObject.h>

#include <string>
#include <vector>

struct MessageCatcher
{
  std::vector<std::string> Errors;
  std::vector<std::string> Warnings;
  vtkNew<vtkCallbackCommand> Callback;

  explicit MessageCatcher(vtkObject* watched)
  {
    // The catcher's own address is the client data, so the callback can reach these two vectors
    // while the watched object reports.
    this->Callback->SetClientData(this);
    // Only ErrorEvent and WarningEvent are observed, so any event that is not an error is stored
    // as a warning; the call data is the message text, copied into a string.
    this->Callback->SetCallback([](vtkObject*, unsigned long event, void* self, void* text) {
      auto* catcher = static_cast<MessageCatcher*>(self);
      (event == vtkCommand::ErrorEvent ? catcher->Errors : catcher->Warnings)
        .push_back(static_cast<const char*>(text));
    });
    watched->AddObserver(vtkCommand::ErrorEvent, this->Callback);
    watched->AddObserver(vtkCommand::WarningEvent, this->Callback);
  }

  // Substring search: returns true at the first text that contains part, and false for an empty
  // list.
  static bool Contains(const std::vector<std::string>& texts, const std::string& part)
  {
    for (const auto& text : texts)
    {
      if (text.find(part) != std::string::npos)
      {
        return true;
      }
    }
    return false;
  }
};

#endif
