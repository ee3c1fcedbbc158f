#pragma once

#include <pthread.h>

namespace server {

/// The service's lock. Calls hold it for some microseconds, far less than a thread takes to be put
/// to sleep and woken, so a thread that finds it taken spins a little before it sleeps: with many
/// connections, waiters that all slept would hand it on more slowly than it is used.
class ServiceLock {
public:
    ServiceLock() {
        pthread_mutexattr_t attributes;
        pthread_mutexattr_init(&attributes);
        pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_ADAPTIVE_NP);
        pthread_mutex_init(&mutex, &attributes);
        pthread_mutexattr_destroy(&attributes);
    }
    ServiceLock(const ServiceLock&) = delete;
    ServiceLock& operator=(const ServiceLock&) = delete;
    ~ServiceLock() { pthread_mutex_destroy(&mutex); }

    void lock() { pthread_mutex_lock(&mutex); }
    bool try_lock() { return pthread_mutex_trylock(&mutex) == 0; }
    void unlock() { pthread_mutex_unlock(&mutex); }

private:
    pthread_mutex_t mutex;
};

} // namespace server
