/**
 * @file    KurtarmaKopyasi.h
 * @brief   Where the recovery copy of a project goes when the program must
 *          end after an error it could not keep inside a command.
 */
#ifndef KurtarmaKopyasi_h
#define KurtarmaKopyasi_h

#include <QString>

/// A new file beside the project file for its recovery copy:
/// "<name>.kurtarma.zpd" in the project's folder, or "<name>.kurtarma-2.zpd"
/// and on up to 999 when that exists; never the project's own file, never
/// one that exists. Empty for an empty project path or when every name is
/// taken. <name> is the project file's name without its last suffix.
QString RecoveryCopyPath(const QString& projectFile);

#endif
