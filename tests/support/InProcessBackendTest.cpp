/*
 * Keeps a backend as an object in the test, on a store in a temporary folder, and passes signed
 * requests straight to its Handle without a socket.
 */
#include "support/InProcessBackendTest.h"

#include "backend/Backend.h"
#include "engine/host/Folders.h"
#include "engine/net/Signature.h"

using namespace engine;
using namespace engine::http;

InProcessBackendTest::InProcessBackendTest(int64_t start) : folder(Folders::MakeTemporary()), now(start) {
    Start();
}

InProcessBackendTest::~InProcessBackendTest() {
    server.reset();
    std::filesystem::remove_all(folder);
}

void InProcessBackendTest::Start() {
    // The old backend lets go of the store file before the new one opens it; assignment alone
    // would have both alive for a moment.
    server.reset();
    // The clock reads `now` at each call, so a test's change counts without a restart.
    server = std::make_unique<backend::Backend>(backend::Settings{
        .storeFile = folder / "backend.db", .gameId = GameId, .gameSecret = Secret, .clock = [this] { return now; }});
}

Response SignedPost(backend::Backend& backend, const std::string& path, const std::string& body,
                    const std::string& gameId, const std::string& secret) {
    return backend.Handle({.method = Method::Post,
                           .url = path,
                           .headers = {{"GameID", gameId}, {"Authorization", HmacSha256(secret, body)}},
                           .body = body});
}

Response InProcessBackendTest::Signed(const std::string& path, const std::string& body) {
    return SignedPost(*server, path, body, GameId, Secret);
}
