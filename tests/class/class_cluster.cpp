#include "class_cluster.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "history/class_schema.h"
#include "history/postgres_connection.h"

namespace virav::testing {
namespace {

const char* Environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        throw std::runtime_error(std::string(name) + " is not set: run the test through with_cluster.sh");
    }
    return value;
}

// libpq reads the cluster's password file from here on, in this process and in programs it starts.
void UsePasswordFile() {
    static const bool once = [] {
        setenv("PGPASSFILE", Environment("VIRAV_TEST_PG_PASSFILE"), 1);
        return true;
    }();
    (void)once;
}

void RunControl(const char* what) {
    const std::string command = std::string(Environment("VIRAV_TEST_PG_CTL")) + " " + what;
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("cannot " + std::string(what) + " the test server");
    }
}

}  // namespace

bool TestCluster::Available() {
    const char* port = std::getenv("VIRAV_TEST_PG_PORT");
    if (port == nullptr || *port == '\0') {
        return false;
    }
    UsePasswordFile();
    return true;
}

std::string TestCluster::Address(const std::string& database, const std::string& login) {
    UsePasswordFile();
    return "postgresql://" + login + "@127.0.0.1:" + Environment("VIRAV_TEST_PG_PORT") + "/" + database +
           "?connect_timeout=5";
}

std::string TestCluster::NewDatabase() {
    static std::atomic<int> counter{0};
    const std::string name = "class_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
    PostgresConnection superuser(Address("postgres", "postgres"));
    superuser.Execute("CREATE DATABASE " + name);
    return name;
}

std::string TestCluster::NewClassDatabase() {
    const std::string name = NewDatabase();
    PostgresConnection owner(Address(name, "postgres"));
    InitialiseClassDatabase(owner);
    return name;
}

void TestCluster::AddLogin(const std::string& login, const std::string& role, const std::string& filePassword) {
    const std::string password = "pw-" + login;
    PostgresConnection superuser(Address("postgres", "postgres"));
    superuser.Execute("CREATE ROLE \"" + login + "\" LOGIN PASSWORD '" + password + "' IN ROLE " + role);
    std::ofstream file(Environment("VIRAV_TEST_PG_PASSFILE"), std::ios::app);
    file << "127.0.0.1:" << Environment("VIRAV_TEST_PG_PORT") << ":*:" << login << ':'
         << (filePassword.empty() ? password : filePassword) << '\n';
}

void TestCluster::Superuser(const std::string& database, const std::string& sql) {
    PostgresConnection superuser(Address(database, "postgres"));
    superuser.Execute(sql);
}

void TestCluster::Stop() {
    RunControl("stop");
}

void TestCluster::Start() {
    RunControl("start");
}

SilentServer::SilentServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(socket_, 8) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(socket_);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    ::close(socket_);
}

}  // namespace virav::testing
