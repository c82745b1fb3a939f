/**
 * @class   vkiCepheSahibi
 * @brief   What holds facades (the facade collection): the facades ask it
 *          for what the whole building decides.
 */
#ifndef vkiCepheSahibi_h
#define vkiCepheSahibi_h

class vkiZelvorProjesi;

class vkiCepheSahibi
{
public:
  /// Height of the building's walls in cm; the row count is suggested from it.
  virtual double GetBuildingHeight() const = 0;
  /// The document whose module and library the facades use; null for the
  /// current one.
  virtual vkiZelvorProjesi* GetProje() const { return nullptr; }

protected:
  ~vkiCepheSahibi() = default;
};

#endif
