// A store error a user meets (a task file that cannot be read, a length too
// large for the task), its text carried for the catalogues too.
#pragma once

#include "contract/TaskStore.h"
#include "platform/Translatable.h"

namespace kw::store {

class StoreMessageError : public StoreError, public TranslatableError {
public:
    explicit StoreMessageError(Message message) : StoreError(message.English()), message_(std::move(message)) {}
    const Message& message() const override { return message_; }

private:
    Message message_;
};

}  // namespace kw::store
