/**
 * @class   vkiElemanSahibi
 * @brief   What holds placed elements (a facade): an element that joins or
 *          leaves the scaffold tells its owner.
 *
 * Elements of the module template have no owner; for them joining and
 * leaving only change the links between elements.
 */
#ifndef vkiElemanSahibi_h
#define vkiElemanSahibi_h

class vkiElemanTaban;

class vkiElemanSahibi
{
public:
  /// Takes the element into the owner's list and makes itself its owner.
  virtual void AddElement(vkiElemanTaban* element) = 0;
  /// Drops the element from the owner's list (without deleting it);
  /// false when it was not there.
  virtual bool RemoveElement(vkiElemanTaban* element) = 0;
  /// Marks the owner's content as changed (an element of it was edited in
  /// place), so that what was derived from it is made again. Owners that
  /// keep no such mark ignore it.
  virtual void Modified() {}

protected:
  ~vkiElemanSahibi() = default;
};

#endif
