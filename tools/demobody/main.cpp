// pelorin-demobody: writes the synthetic demo body (anatomy files, datasets, sounds, deployment
// document and models file) that the program starts with and that the tests read.

#include "demobody/Body.h"
#include "demobody/Generator.h"
#include "demobody/Parallel.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

const char* const kUsage =
    "usage: pelorin-demobody --profile demo|tiny --out FOLDER [options]\n"
    "\n"
    "Writes the synthetic body: the anatomy and models files at the top of FOLDER (a bundle's\n"
    "resources) and one folder per dataset in FOLDER/data/. The same options always give the\n"
    "same bytes.\n"
    "\n"
    "  --profile demo|tiny            demo: the bundled dataset; tiny: the test fixtures\n"
    "  --out FOLDER                   where to write\n"
    "  --keys FOLDER                  the test signer's folder (made when missing; never install it)\n"
    "  --test-key-passphrase TEXT     the pass phrase of the test signer's PKCS#12 file (default: test)\n"
    "  --production-certificate FILE  the certificate (PEM or DER) that downloaded manifests must carry\n"
    "  --volumepack PROGRAM           tools/volumepack's program, which packs the brick volumes\n"
    "  --threads N                    worker threads (default: the machine's hardware threads)\n"
    "  --self-test                    only build the volumes and run the self-test\n"
    "  --verbose                      report the time of each step\n";

// Returns the exit code 2, so that main can report a bad command line and leave in one statement.
// Failures while working exit with 1.
int usage(const std::string& problem)
{
    std::fprintf(stderr, "pelorin-demobody: %s\n\n%s", problem.c_str(), kUsage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    demobody::Options options;
    bool selfTestOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it. If there is none it
        // returns false and leaves i alone, so the chain below falls through to the final else,
        // which reports the option as incomplete. The next argument is taken whatever it looks
        // like: "--out --verbose" sets the folder to "--verbose".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc)
                return false;
            into = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--self-test") {
            selfTestOnly = true;
        } else if (arg == "--verbose") {
            // In the conditions that follow, the name is compared before value is called, so an
            // argument is consumed only by the option that matches. An option given twice keeps
            // its last value.
            options.verbose = true;
        } else if (arg == "--profile" && value(text)) {
            options.profile = text;
        } else if (arg == "--out" && value(text)) {
            options.out = text;
        } else if (arg == "--keys" && value(text)) {
            options.keys = text;
        } else if (arg == "--test-key-passphrase" && value(text)) {
            options.testKeyPassphrase = text;
        } else if (arg == "--production-certificate" && value(text)) {
            options.productionCertificate = text;
        } else if (arg == "--volumepack" && value(text)) {
            options.volumepack = text;
        } else if (arg == "--threads" && value(text)) {
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            // *end is the first character strtol did not use, so "8x" is refused. Empty text gives
            // 0 and falls to the lower limit, and a number too large for long is clamped and falls
            // to the upper one.
            if (*end || n < 1 || n > 1024)
                return usage("--threads needs a number from 1 to 1024");
            options.threads = int(n);
        } else {
            return usage("unknown or incomplete option " + arg);
        }
    }
    // The self-test needs a profile as well, since the profile lists the datasets whose volumes it
    // builds; the output folder is needed only when files are written.
    if (options.profile.empty())
        return usage("--profile is missing");
    if (!selfTestOnly && options.out.empty())
        return usage("--out is missing");

    try {
        if (selfTestOnly) {
            // The volumes are built and dropped. A failure has to arrive as an exception, which
            // the handler below turns into exit code 1; getting through the loop counts as a pass.
            const demobody::Profile profile = demobody::profileNamed(options.profile);
            for (const demobody::DatasetPlan& plan : profile.datasets)
                demobody::makeVolume(profile, plan, demobody::makeBody(plan.bodyScale), options.threads > 0 ? options.threads : demobody::defaultThreads());
            std::printf("self-test passed\n");
            return 0;
        }
        demobody::generate(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pelorin-demobody: %s\n", e.what());
        return 1;
    }
    return 0;
}
