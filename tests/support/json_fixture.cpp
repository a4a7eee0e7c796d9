/*
 * Reads a fixture file from the test data folder and parses it as Json.
 */
#include "support/json_fixture.h"

#include <fstream>
#include <stdexcept>

Json loadJsonFixture(const std::string &relativePath)
{
    const std::string path = std::string(ORVANTIS_TEST_DATA_DIR) + "/" + relativePath;
    std::ifstream file(path);
    // A file that cannot be opened throws, naming the full path.
    if (!file)
        throw std::runtime_error("missing fixture " + path);
    return Json::parse(file);
}
