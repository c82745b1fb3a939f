/**
 * @class   vkiCepheSahibi
 * @brief   What holds facades (the facade collection): the facades ask it
 *          for what the whole building decides, tell it before their
 *          scaffold goes, and tell it when a value their record keeps
 *          changes.
 */
#ifndef vkiCepheSahibi_h
#define vkiCepheSahibi_h

class vkiZelvorCephe;
class vkiZelvorProjesi;

class vkiCepheSahibi
{
public:
  /// Height of the building's walls in cm; the row count is suggested from it.
  virtual double GetBuildingHeight() const = 0;
  /// The document whose module and library the facades use; null for the
  /// current one.
  virtual vkiZelvorProjesi* GetProje() const { return nullptr; }

  /// The facade (or a part of one) is about to clear its scaffold or lay it
  /// anew; its elements are still whole. Every call is closed by one
  /// EndScaffoldChange, once the facade is done. Nothing by default.
  virtual void BeginScaffoldChange(vkiZelvorCephe*) {}
  virtual void EndScaffoldChange() {}
  /// A value the facade's (or a part's) record keeps in a project file
  /// took another value through one of its setters. Nothing by default.
  virtual void RecordChanged(vkiZelvorCephe*) {}

  /// Opens a scaffold change of a facade with its holder (none without one)
  /// for as long as it lives.
  class IskeleDegisimi
  {
  public:
    explicit IskeleDegisimi(vkiZelvorCephe* cephe, vkiCepheSahibi* sahip)
      : Sahip(sahip)
    {
      if (this->Sahip)
      {
        this->Sahip->BeginScaffoldChange(cephe);
      }
    }
    ~IskeleDegisimi()
    {
      if (this->Sahip)
      {
        this->Sahip->EndScaffoldChange();
      }
    }
    IskeleDegisimi(const IskeleDegisimi&) = delete;
    IskeleDegisimi& operator=(const IskeleDegisimi&) = delete;

  private:
    vkiCepheSahibi* Sahip;
  };

protected:
  ~vkiCepheSahibi() = default;
};

#endif
