#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace rig {

// The game's local services program (scamperly-services, beside the tests), started on a free
// port of the loopback for one test and stopped with it.
class ServicesProcess final {
public:
    // Extra arguments after --port 0 --data DIR.
    explicit ServicesProcess(const std::string& dataFolder, std::vector<std::string> extra = {});
    ~ServicesProcess();
    ServicesProcess(const ServicesProcess&) = delete;
    ServicesProcess& operator=(const ServicesProcess&) = delete;

    // "http://127.0.0.1:<port>", or empty when the program did not start serving.
    const std::string& Address() const { return m_Address; }
    // Stops it as a player's terminal would, and returns its exit code.
    int Stop();
    // Ends it at once, as kill -9 does.
    void Kill();

    static std::string ProgramPath();

private:
    pid_t m_Id = -1;
    int m_Finisher = 0;
    std::string m_Address;
};

}  // namespace rig
