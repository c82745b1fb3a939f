/**
 * @class   vkfZelvorProjectSave
 * @brief   Writes and reads the program's two files: the project file (zpd),
 *          the whole project, and the module file (zmd), the scaffold
 *          module with its section library.
 *
 * Both files are one container (ZelvorDosyaKabi): a SHA-512 digest, then
 * the zlib-compressed bytes of a QDataStream of version 16 (Qt 5.4) with
 * doubles in double precision. One object serves one file: New, Open for
 * reading (1) or writing (2), one block operation, GetErrorText when it
 * returned false, delete.
 *
 * Writing is atomic: the target is written through a temporary file in its
 * own folder, which replaces the target only when the whole block has been
 * written, at the end of the block operation. A failure at any point (a
 * full disk, a crash, a kill) leaves the old file as it was, and the block
 * operation returns false with an error text before anyone can say "saved".
 *
 * A save never writes what the open would refuse: before the target is
 * replaced, the bytes written are read back by the very readers an open
 * uses, into a document of their own that draws nothing. When they refuse
 * them, the save fails with NotSaved and the readers' reason (the facade,
 * the element, the field and its value where they can name them); the old
 * file and the document stay as they were.
 *
 * Reading changes nothing until everything has been read: the file goes
 * into a new document (vkiZelvorProjesi), which is checked completely and
 * only then exchanged with the target document (a project) or gives it its
 * module, library and anchor settings (a module file); nothing that can
 * fail comes after that exchange. Every read is checked; a file that is not
 * one this program writes is refused with "Dosya yanlış veya bozuk!"
 * whatever its bytes, with the readers' reason under it (the facade, the
 * element, the field and its value where they can name them, as a refused
 * save says), and the target document stays as it was. A module file
 * opened as a project, or a project file opened as a module (it begins
 * with a module block too), is refused with NotAProject or NotAModule and,
 * under it, what the file is and where it opens. A file
 * whose facades (those a project opens with) or whose module (what the
 * module designer shows) would take too long to draw is refused and says
 * so (TooMuchToDraw), and so is one whose outline would take too long to
 * make its facades from (TooLongToOpen); the read-back of a save refuses
 * them alike.
 *
 * Ids inside a file count objects in the order they are written, so two
 * writes of the same model give the same bytes.
 *
 * GUI thread only.
 */
#ifndef vkfZelvorProjectSave_h
#define vkfZelvorProjectSave_h

#include "analysis/vkiKayitKimlikleri.h"
#include "Zelvor/Dosya/IzlenenTampon.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

#include <future>
#include <memory>

class QSaveFile;
class vkfBuildAccount;
class vkfLineMapper;
class vkiZelvorProjesi;

class vkfZelvorProjectSave
{
public:
  /// A new object in mode 0, not open.
  static vkfZelvorProjectSave* New();
  /// Drops a write that was not completed: the target keeps its content.
  virtual ~vkfZelvorProjectSave();
  vkfZelvorProjectSave(const vkfZelvorProjectSave&) = delete;
  vkfZelvorProjectSave& operator=(const vkfZelvorProjectSave&) = delete;

  /// Mode 1 reads the file (checking its digest and unpacking it), mode 2
  /// prepares writing it. False, with the error text set, when the file
  /// cannot be opened, created or unpacked.
  bool Open(const QString& fileName, int mode);
  /// ModuleBlock and ProjectFile of the current document.
  bool ModuleBlock();
  bool ProjectFile(vkfLineMapper* mapper);
  /// Mode 2: writes the document's module block as the whole file. Mode 1:
  /// reads it; on success the file's module, library and anchor settings
  /// replace the document's (entries its facades still use stay listed
  /// after the file's). A refused block changes nothing. False with the
  /// error text on failure.
  bool ModuleBlock(vkiZelvorProjesi& belge);
  /// Mode 2: writes the whole project: the module block, the project
  /// values, the section pairs, the facade collection and the texts of the
  /// mapper's first grid ("no grid" without a mapper or a grid). Mode 1:
  /// reads one; on success the document read takes the document's place
  /// (every facade then needs analysis, the undo history is empty, the
  /// mappers stay), and with a mapper its grids become the file's grid, if
  /// any. A refused file changes nothing. False with the error text.
  bool ProjectFile(vkiZelvorProjesi& belge, vkfLineMapper* mapper);
  /// Who hears how far a read has come (IzlenenTampon) and how far the
  /// solids of the project read are built, and may stop the read; with one,
  /// ProjectFile builds those solids before the project takes the
  /// document's place. The cuts are left uncut once `hesap` is spent, the
  /// open's account of what it really spends from its start (an account
  /// of DegerSinirlari::AcilisKatiSuresi for the solids alone without
  /// one). Set before Open.
  void SetWatcher(AcilisIzleyicisi* izleyici, vkfBuildAccount* hesap = nullptr);
  /// Whether the watcher stopped the last read (the error text is then
  /// empty and the document unchanged).
  bool WasStopped() const { return this->Durdu; }
  /// The payload a save of the document would write (the module block, and
  /// with project the rest of the project file, the mapper's first grid
  /// among it) before the check and the container; no file is touched.
  /// Equal documents give equal bytes.
  static QByteArray WrittenBytes(vkiZelvorProjesi& belge, vkfLineMapper* mapper, bool project);
  /// The last error text; empty when none.
  QString GetErrorText() const { return this->ErrorText; }
  /// What the readers, or the container's checks, found wrong with the
  /// file last refused (the field and its value, and where; for a damaged
  /// file the line under "Dosya yanlış veya bozuk!" in the error text);
  /// empty when they gave no reason.
  QString GetReason() const { return this->Reason; }
  /// The bytes of the payload the last read inflated: as far as the
  /// readers read it, those passed over unread included.
  qint64 GetInflatedBytes() const { return this->Yuk.GetAcilan(); }
  /// Whether the next reads take the trace of their file (GetReadTrace);
  /// off at first: a trace is a digest of the whole file. Set before Open.
  void SetTracing(bool iz) { this->IzAl = iz; }
  /// The trace of the file the last read took (ZelvorDosyaKabi::IzOzeti
  /// of the very bytes read, as they were read); empty without tracing, or
  /// when its bytes were not read whole.
  QByteArray GetReadTrace() const { return this->Iz; }

  ///@{
  /// The texts that begin and identify the files.
  static QString ProjectMagic() { return QStringLiteral("Brovik_Zelvor_AnaEkran"); }
  static QString ModuleMagic() { return QStringLiteral("Brovik_Zelvor_Modul"); }
  static QString ProjectVersion() { return QStringLiteral("2.7.0"); }
  static QString ModuleVersion() { return QStringLiteral("2.6.0"); }
  ///@}

  ///@{
  /// Error texts.
  /// A file that could not be written, and why (one of the reasons below).
  static QString CannotCreate(const QString& why) { return QStringLiteral("Dosya Oluşturulamadı!\n") + why; }
  static QString NoSuchFolder() { return QStringLiteral("Kaydedilecek klasör bulunamadı."); }
  static QString FolderIsAFile() { return QStringLiteral("Kaydedilecek klasörün yolu bir dosya, klasör değil."); }
  static QString NoWritePermission() { return QStringLiteral("Bu klasöre veya dosyaya yazma izniniz yok."); }
  static QString WriteError(const QString& systemText) { return QStringLiteral("Yazma hatası: ") + systemText; }
  /// Why a file could not be written at fileName, as the path shows it
  /// after the failure; systemText is the system's own words, given when
  /// the path shows nothing.
  static QString WhyNotWritten(const QString& fileName, const QString& systemText);
  /// A file that could not be read, and why (one of the reasons below).
  static QString CannotRead(const QString& why) { return QStringLiteral("Dosya Okunamadı!\n") + why; }
  static QString NoSuchFile() { return QStringLiteral("Dosya bulunamadı."); }
  static QString IsAFolder() { return QStringLiteral("Seçilen yol bir klasör, dosya değil."); }
  static QString NotARegularFile() { return QStringLiteral("Seçilen yol bir dosya değil (aygıt, boru veya soket)."); }
  static QString NoReadPermission() { return QStringLiteral("Bu dosyayı okuma izniniz yok."); }
  static QString ReadError(const QString& systemText) { return QStringLiteral("Okuma hatası: ") + systemText; }
  static QString Damaged() { return QStringLiteral("Dosya yanlış veya bozuk!"); }
  /// A file the readers refused; their reason follows on a line of its
  /// own when they gave one.
  static QString Damaged(const QString& reason);
  static QString NotAModule() { return QStringLiteral("Seçilen Dosya Modül Dosyası Değil!"); }
  static QString NotAProject() { return QStringLiteral("Hatali Proje Dosyası!"); }
  /// Under NotAProject for a module file, under NotAModule for a project
  /// file: what the file is and where it opens.
  static QString IsAModuleFile();
  static QString IsAProjectFile();
  /// A file whose facades or module would take too long to draw
  /// (DegerSinirlari::EnCokCizimIsi): the work found and the most taken.
  static QString TooMuchToDraw(double work);
  /// The same when the first picture paints so much that `painted` of the
  /// work is what it paints beyond the copies' own (elements drawn over
  /// one another); TooMuchToDraw(work) when it is 0.
  static QString TooMuchToDraw(double work, double painted);
  /// A file whose outline would take too long to make its facades from
  /// (DegerSinirlari::EnCokPlanIsi): the reader's reason, naming the work.
  static QString TooLongToOpen(const QString& reason);
  static QString OtherModuleVersion(const QString& fileVersion);
  static QString OtherProjectVersion(const QString& fileVersion);
  /// A save refused because the readers would refuse what it wrote; the
  /// reason follows on a line of its own when they gave one.
  static QString NotSaved(const QString& reason);
  ///@}

protected:
  vkfZelvorProjectSave();
  /// Reads the target and unpacks its payload; false (error text set) when
  /// it cannot be read or its digest or compression do not check out, and
  /// false with no text (WasStopped) when the watcher stops it.
  virtual bool ReadContainer();
  /// Packs the payload written, writes it to the target's temporary file
  /// and puts it in the target's place. False (error text set) on failure.
  virtual bool WriteContainer();
  /// The last check of a document read completely from a file, before it
  /// replaces anything; false refuses the file. Accepts every document.
  virtual bool AcceptRead(vkiZelvorProjesi& okunan);
  /// The check of what a save wrote for the document, before it may
  /// replace the target: the payload read back as a project or module file
  /// into a document of its own. False (error text NotSaved) when the
  /// readers refuse it.
  virtual bool CheckWritten(vkiZelvorProjesi& belge, bool project);

private:
  struct Okuma;

  bool Fail(const QString& text);
  /// Refuses the stream with the reason (OkumaGerekcesi) and fails with
  /// Damaged.
  bool FailDamaged(QDataStream& s, const QString& reason);
  /// Fails with the text, what the file is (IsAModuleFile or
  /// IsAProjectFile, also the reason) on a line under it.
  bool FailKind(const QString& text, const QString& kind);
  void WriteModuleBlock(vkiZelvorProjesi& belge);
  void WriteProject(vkiZelvorProjesi& belge, vkfLineMapper* mapper);
  /// The check of what was written, then the container.
  bool Commit(vkiZelvorProjesi& belge, bool project);
  /// Reads and checks a magic and a version: false with notThisFile for
  /// another magic, with otherVersion's text for another version.
  bool CheckHeader(QDataStream& s, const QString& expectedMagic, const QString& expectedVersion,
    const QString& notThisFile, QString (*otherVersion)(const QString&));
  /// False, with TooMuchToDraw (also kept as the stream's reason), when the
  /// module of the document read, or its facades (project), ask more
  /// drawing work than a file may.
  bool CheckDrawingWork(QDataStream& s, vkiZelvorProjesi& okunan, bool project);
  /// Reads a whole payload from its start into the document yeni (a
  /// project, or a module file); false with the open's error text.
  bool ReadPayload(QDataStream& s, vkiZelvorProjesi& yeni, bool project, Okuma& okuma);
  /// The open's file read into a new document that passed AcceptRead, its
  /// facades unmapped, its module drawn with the target's module mapper;
  /// null with the error text (none when the watcher stopped it).
  std::unique_ptr<vkiZelvorProjesi> ReadDocument(vkiZelvorProjesi& belge, bool project, Okuma& okuma);
  /// The solids of the facades' elements read, while the watcher hears of
  /// them; false when it stopped the build.
  bool BuildSolids(vkiZelvorProjesi& okunan);
  /// Whether the picture of the facades read, their solids built, is
  /// within the drawing work a file may ask, with what it draws
  /// (DrawnWork) in `cizilen`; else false with the error text.
  bool CheckPicture(vkiZelvorProjesi& okunan, double& cizilen);
  /// A document read that the open lets go of: the watcher's to free
  /// (AcilisIzleyicisi::Birak); without one it goes now.
  void LetGo(std::unique_ptr<vkiZelvorProjesi> belge);
  /// Whether the document's facades, their solids as drawn (built first
  /// where due), ask no more than a file may once they are painted: the
  /// count foretold and what the first picture paints; else false with
  /// NotSaved. What an open checks before its picture is never more.
  bool CheckPainted(vkiZelvorProjesi& belge);
  void Close();

  QString FileName;
  int Mode = 0;
  bool IsOpen = false;
  QString ErrorText;
  QString Reason;
  std::unique_ptr<QSaveFile> Target;
  QByteArray Payload;
  bool IzAl = false;
  QByteArray Iz; // of the file's bytes a read took
  AcilanYuk Yuk; // inflating a payload read into Payload
  IzlenenTampon Work;
  AcilisIzleyicisi* Izleyici = nullptr;
  vkfBuildAccount* Hesap = nullptr; // the open's, when it gave one
  bool Durdu = false;
  QDataStream Stream;
  vkiKayitKimlikleri Ids; // of one write
  std::future<QByteArray> Packing; // the container's bytes of the payload written
};

#endif
