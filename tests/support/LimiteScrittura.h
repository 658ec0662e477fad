#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>

// While it lives, no file of this process may grow past the given size: a write beyond it fails
// as on a full disk, also for root, which a read-only folder would not stop.
class LimiteScrittura {
public:
    explicit LimiteScrittura(rlim_t byte) {
        getrlimit(RLIMIT_FSIZE, &vecchio_);
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit nuovo = vecchio_;
        nuovo.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &nuovo);
    }
    ~LimiteScrittura() {
        setrlimit(RLIMIT_FSIZE, &vecchio_);
        std::signal(SIGXFSZ, segnale_);
    }
    LimiteScrittura(const LimiteScrittura&) = delete;
    LimiteScrittura& operator=(const LimiteScrittura&) = delete;

private:
    rlimit vecchio_{};
    void (*segnale_)(int) = nullptr;
};
#endif
