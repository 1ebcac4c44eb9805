/*
 * Rethrows the exception captured by a Task's promise to recover its type, logging what() for a
 * std::exception and fixed text otherwise.
 */
#include "engine/async/Task.h"

#include "engine/core/Log.h"

namespace engine {

void Task::ReportUnobserved(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("Unobserved task exception: {}", e.what());
    } catch (...) {
        Log::Error("Unobserved task exception: unknown exception");
    }
}

}  // namespace engine
