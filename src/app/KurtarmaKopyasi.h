/**
 * @file    KurtarmaKopyasi.h
 * @brief   Where the recovery copy of a project goes when the program must
 *          end after an error it could not keep inside a command.
 */
#ifndef KurtarmaKopyasi_h
#define KurtarmaKopyasi_h

#include <QString>
#include <QStringList>

/// A new file for the project's recovery copy: "<name>.kurtarma.zpd" in
/// the folder (the project's own when empty), or "<name>.kurtarma-2.zpd"
/// and on up to 999 when that is taken; never the project's own file, never
/// a name that exists or is a link (one that leads nowhere included: a
/// write would go where it leads). Empty for an empty project path or when
/// every name is taken. <name> is the project file's name without its last
/// suffix.
QString RecoveryCopyPath(const QString& projectFile, const QString& folder = QString());

/// The folders a recovery copy is tried in, in order: the project's own,
/// then the program's data folder (QStandardPaths::AppDataLocation),
/// made when missing.
QStringList RecoveryCopyFolders(const QString& projectFile);

#endif
