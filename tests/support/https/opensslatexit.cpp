// Compiled into every program that links vyr_testsupport_https (an INTERFACE source, so no
// static-library object has to be referenced for it to be linked in).
//
// Each QNetworkAccessManager runs its connections on a thread of its own. Its destructor's
// QThread::wait() returns once the thread has left its event loop, before the thread's
// pthread-specific destructors have run; one of those frees the thread's OpenSSL state (error
// queue, public and private random generators). When a test returns from main right after
// its last manager is gone, OpenSSL's own atexit handler (OPENSSL_cleanup) can run first: it
// deletes the thread-local keys, the late thread then drops its state without freeing it, and
// LeakSanitizer reports it (ERR_set_mark / RAND_get0_public / RAND_get0_private called from
// SSL_CTX_new_ex on that thread). Without the atexit cleanup the keys outlive every thread, so
// a late thread frees its state itself, and whatever is still live at the leak check stays
// reachable through OpenSSL's globals and the threads' own slots.

#include <QtGlobal>

#include <openssl/crypto.h>

namespace {

void keepOpenSslUntilExit()
{
    // Must come before the first other OpenSSL call of the process (Qt's TLS backend, the
    // test CA), which would register the atexit handler.
    if (!OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr))
        qFatal("OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT) failed");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(keepOpenSslUntilExit)
