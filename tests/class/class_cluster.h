#pragma once

#include <string>

namespace virav::testing {

// The throw-away PostgreSQL cluster that with_cluster.sh started for this test program. Logins are made with a
// password that goes into the cluster's password file, which libpq reads (PGPASSFILE), so that no address
// names a password.
class TestCluster {
  public:
    // Whether the program runs beside a cluster; the tests are skipped where it does not.
    static bool Available();
    // A new, empty database of its own for one test.
    static std::string NewDatabase();
    // The same, made into a class database by class init as its owner.
    static std::string NewClassDatabase();
    // The address of `database` for `login`, as a candidate would configure it.
    static std::string Address(const std::string& database, const std::string& login);
    // A login in `role` ("virav_candidate" or "virav_instructor", made by the first class init of the cluster),
    // whose password the password file knows; `filePassword` writes a different one there, as a mistyped
    // password would. Logins are the cluster's: each test names its own.
    static void AddLogin(const std::string& login, const std::string& role, const std::string& filePassword = "");
    // Runs statements as the superuser in `database`.
    static void Superuser(const std::string& database, const std::string& sql);
    // Takes the server away and brings it back, data and port unchanged.
    static void Stop();
    static void Start();
};

// A port on 127.0.0.1 that takes connections and never answers them, as a server that hangs does.
class SilentServer {
  public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int Port() const { return port_; }

  private:
    int socket_;
    int port_ = 0;
};

}  // namespace virav::testing
