/**
 * @class   vkiTaban
 * @brief   Reference-counted root of every analysis-model object.
 *
 * The count starts at 1; UnRegister deletes the object when it drops to 0.
 * The count is atomic: sections and materials are shared by the elements on
 * the GUI thread and by the bars an analysis worker makes, and both may
 * register and release them at the same time. Everything else about an
 * object is used by one thread at a time.
 */
#ifndef vkiTaban_h
#define vkiTaban_h

#include <QString>

#include <atomic>

class vkiTaban
{
public:
  virtual ~vkiTaban() = default;

  /// Adds one reference.
  virtual void Register();
  /// Drops one reference; deletes the object when it was the last.
  virtual void UnRegister();
  /// Same as UnRegister.
  virtual void Release();
  /// Destroys the object; callers may pass through a null pointer via Delete(p).
  virtual void Delete();
  /// The class name under which the object reports (and is stored).
  virtual const char* GetClassName() const;
  /// With a header: "Type: <class>\nAdres: <address>\n"; without: empty.
  virtual QString Print(bool withHeader) const;

  int GetReferenceCount() const { return this->ReferenceCount.load(); }
  void SetDebug(bool debug) { this->Debug = debug; }
  bool GetDebug() const { return this->Debug; }
  /// Writes " <text>" to Qt's debug output while the debug flag is set.
  void DebugMesaj(const QString& text) const;

  /// Delete on a possibly null pointer.
  static void Delete(vkiTaban* object)
  {
    if (object)
    {
      object->Delete();
    }
  }

protected:
  vkiTaban() = default;
  vkiTaban(const vkiTaban&) = delete;
  vkiTaban& operator=(const vkiTaban&) = delete;

private:
  bool Debug = false;
  std::atomic<int> ReferenceCount{ 1 };
};

/// Replaces a counted pointer: registers the new object, unregisters the old.
template <class T>
void vkiSetCounted(T*& slot, T* value)
{
  if (slot == value)
  {
    return;
  }
  if (value)
  {
    value->Register();
  }
  if (slot)
  {
    slot->UnRegister();
  }
  slot = value;
}

#endif
