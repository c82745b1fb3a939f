// A counter of the renders of one render window, for the tests that check
// that a command draws a view.
#ifndef CizimSayaci_h
#define CizimSayaci_h

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>

// Counts the renders of one render window while it lives.
class CizimSayaci
{
public:
  explicit CizimSayaci(vtkRenderWindow* pencere)
    : Pencere(pencere)
  {
    this->Komut->SetClientData(&this->Sayi);
    this->Komut->SetCallback([](vtkObject*, unsigned long, void* sayi, void*) { ++*static_cast<int*>(sayi); });
    this->Gozcu = pencere->AddObserver(vtkCommand::StartEvent, this->Komut);
  }
  ~CizimSayaci() { this->Pencere->RemoveObserver(this->Gozcu); }
  int Sayi = 0;

private:
  vtkRenderWindow* Pencere;
  vtkNew<vtkCallbackCommand> Komut;
  unsigned long Gozcu = 0;
};

#endif
