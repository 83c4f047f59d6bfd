#pragma once

// Runs the command-line peers of the tests (openssl, xmlsec1) and makes scratch folders.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace xmlTest {

// Runs the program with the arguments (no shell), its output to the given file or discarded;
// answers its exit status, -1 when it could not run.
inline int run(const std::vector<std::string>& arguments, const std::string& output = "/dev/null")
{
    return zebTest::runProgram(arguments, {.output = output, .errors = "/dev/null"});
}

inline bool available(const std::string& program)
{
    return run({program, "--version"}) == 0;
}

// A new private folder, removed with everything in it when the object goes.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zebxml-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            mPath = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code error;
        if (!mPath.empty())
            std::filesystem::remove_all(mPath, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string path(const std::string& name) const { return mPath + "/" + name; }
    const std::string& root() const { return mPath; }

private:
    std::string mPath;
};

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Keys and certificates made with openssl for one test run: a root CA, an intermediate CA it
// signed, a signer certificate the intermediate signed, an unrelated self-signed certificate,
// and PKCS#12 containers of the signer.
class TestKeys
{
public:
    explicit TestKeys(const ScratchFolder& folder)
        : mFolder(folder)
    {
        ok = selfSigned("root", "Test Root") && selfSigned("other", "Unrelated") && issuedBy("intermediate", "root", true)
             && issuedBy("signer", "intermediate", false) && selfSigned("alone", "Alone Signer")
             && pkcs12("signer", {"intermediate"}, "signer.p12", "secret")
             && pkcs12("alone", {}, "alone.p12", "secret") && pkcs12("signer", {"other"}, "unrelated.p12", "secret")
             && pkcs12("signer", {"intermediate", "intermediate"}, "twice.p12", "secret");
    }
    std::string path(const std::string& name) const { return mFolder.path(name); }
    bool ok = false;

private:
    bool openssl(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "openssl");
        return run(arguments) == 0;
    }
    bool selfSigned(const std::string& name, const std::string& commonName)
    {
        return openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", path(name + ".key"), "-out",
                        path(name + ".pem"), "-days", "2", "-subj", "/CN=" + commonName, "-addext",
                        "basicConstraints=critical,CA:TRUE"});
    }
    bool issuedBy(const std::string& name, const std::string& issuer, bool authority)
    {
        writeFile(path(name + ".ext"), authority ? "basicConstraints=critical,CA:TRUE\n" : "basicConstraints=CA:FALSE\n");
        return openssl({"req", "-new", "-newkey", "rsa:2048", "-nodes", "-keyout", path(name + ".key"), "-out",
                        path(name + ".csr"), "-subj", "/CN=" + name})
               && openssl({"x509", "-req", "-in", path(name + ".csr"), "-CA", path(issuer + ".pem"), "-CAkey",
                           path(issuer + ".key"), "-CAcreateserial", "-out", path(name + ".pem"), "-days", "2",
                           "-extfile", path(name + ".ext")});
    }
    bool pkcs12(const std::string& name, const std::vector<std::string>& extra, const std::string& file,
                const std::string& password)
    {
        std::string chain;
        for (const std::string& certificate : extra)
            chain += readFile(path(certificate + ".pem"));
        std::vector<std::string> arguments = {"pkcs12", "-export", "-inkey", path(name + ".key"), "-in",
                                              path(name + ".pem"), "-out", path(file), "-passout",
                                              "pass:" + password};
        if (!extra.empty()) {
            writeFile(path(file + ".chain"), chain);
            arguments.push_back("-certfile");
            arguments.push_back(path(file + ".chain"));
        }
        return openssl(arguments);
    }

    const ScratchFolder& mFolder;
};

} // namespace xmlTest
