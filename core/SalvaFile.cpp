#include "core/SalvaFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

EsitoSalvataggio Fallito(int codice) { return {false, MotivoErrore(codice)}; }

// write() may take part of the buffer, or fail after a partial write: only a full count counts.
bool ScriviTutto(int fd, const char* dati, qsizetype lunghezza) {
    while (lunghezza > 0) {
        const ssize_t scritti = ::write(fd, dati, size_t(lunghezza));
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (scritti == 0) {
            errno = ENOSPC;
            return false;
        }
        dati += scritti;
        lunghezza -= scritti;
    }
    return true;
}

} // namespace

QString MotivoErrore(int codice) {
    switch (codice) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return QStringLiteral("disco pieno");
    case EROFS:
        return QStringLiteral("cartella in sola lettura");
    case EACCES:
    case EPERM:
        return QStringLiteral("accesso negato: cartella o file in sola lettura");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("file in uso");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("cartella inesistente");
    case EISDIR:
        return QStringLiteral("al posto del file c'è una cartella");
    case EIO:
        return QStringLiteral("errore di lettura o scrittura del disco");
    case ENAMETOOLONG:
        return QStringLiteral("percorso troppo lungo");
    default:
        return QStringLiteral("errore di sistema %1 (%2)")
            .arg(codice)
            .arg(QString::fromLocal8Bit(std::strerror(codice)));
    }
}

EsitoSalvataggio SalvaFile(const QString& Percorso, const QByteArray& Contenuto) {
    const QFileInfo destinazione(Percorso);
    if (destinazione.isDir())
        return Fallito(EISDIR);
    const QByteArray finale = QFile::encodeName(destinazione.absoluteFilePath());
    QByteArray modello = finale + ".XXXXXX";

    const int fd = ::mkstemp(modello.data());
    if (fd < 0)
        return Fallito(errno);
    // A new file keeps the permissions the old one had; otherwise those of a plain new file.
    struct stat vecchio {};
    if (::stat(finale.constData(), &vecchio) == 0)
        ::fchmod(fd, vecchio.st_mode & 07777);
    else {
        const mode_t maschera = ::umask(0);
        ::umask(maschera);
        ::fchmod(fd, 0666 & ~maschera);
    }

    int codice = 0;
    if (!ScriviTutto(fd, Contenuto.constData(), Contenuto.size()) || ::fsync(fd) != 0)
        codice = errno;
    if (::close(fd) != 0 && codice == 0)
        codice = errno;
    if (codice == 0 && ::rename(modello.constData(), finale.constData()) != 0)
        codice = errno;
    if (codice != 0) {
        ::unlink(modello.constData());
        return Fallito(codice);
    }
    // The new name must reach the disk too, or a crash could bring the old file back.
    const int cartella = ::open(QFile::encodeName(destinazione.absolutePath()).constData(),
                                O_RDONLY | O_DIRECTORY);
    if (cartella >= 0) {
        ::fsync(cartella);
        ::close(cartella);
    }
    return {true, QString()};
}
