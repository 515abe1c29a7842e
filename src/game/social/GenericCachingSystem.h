#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace vintral {

/// Keeps the last answer of one request for a while and serves it to every caller meanwhile; at most one request is
/// in flight, and those who ask while it runs are answered with it.
template <class T>
class GenericCachingSystem {
public:
    using OnData = std::function<void(const std::optional<T>&)>;
    using OnError = std::function<void(const std::string&)>;
    /// The owner's request: it answers with the data, which may be empty, or fails with a text.
    using Request = std::function<void(OnData answer, OnError failure)>;

    GenericCachingSystem(Request dataRequestAction, int cachingIntervalSeconds)
        : cachingIntervalSeconds(cachingIntervalSeconds), dataRequestAction(std::move(dataRequestAction)) {}
    /// The given values count as fresh for one interval.
    GenericCachingSystem(Request dataRequestAction, int cachingIntervalSeconds, T initValues)
        : cachedData(std::move(initValues)),
          cachingIntervalSeconds(cachingIntervalSeconds),
          lastCachingDateTime(engine::DateTime::Now()),
          dataRequestAction(std::move(dataRequestAction)) {}

    /// Only the caller that starts a request hears of its failure; the others wait for the next answer.
    void GetData(OnData response, OnError onError) {
        const double elapsed = (engine::DateTime::Now() - lastCachingDateTime).TotalSeconds();
        if (cachedData && elapsed <= cachingIntervalSeconds) {
            if (response) response(cachedData);
            return;
        }
        waitingResponses.push_back(std::move(response));
        if (requestInProgress) return;
        requestInProgress = true;
        if (!dataRequestAction) return;
        dataRequestAction(
            [this](const std::optional<T>& answer) {
                lastCachingDateTime = engine::DateTime::Now();
                cachedData = answer;
                const std::vector<OnData> waiting = std::move(waitingResponses);
                waitingResponses.clear();
                requestInProgress = false;
                for (const OnData& waiter : waiting) {
                    if (waiter) waiter(cachedData);
                }
            },
            [this, onError = std::move(onError)](const std::string& error) {
                requestInProgress = false;
                if (onError) onError(error);
            });
    }

    /// Forgets the answer and drops the waiters unheard. An answer of a request already started still fills it.
    void ClearCache() {
        cachedData.reset();
        requestInProgress = false;
        lastCachingDateTime = engine::DateTime();
        waitingResponses.clear();
    }

private:
    std::optional<T> cachedData;
    int cachingIntervalSeconds = 0;
    engine::DateTime lastCachingDateTime;
    Request dataRequestAction;
    std::vector<OnData> waitingResponses;
    bool requestInProgress = false;
};

}  // namespace vintral
