// The list of material names the editor control hands out.
#include "contract/TaskStore.h"

#include "vorntask/ItemList.h"

#include <vector>

namespace kw {
namespace {

// Keeps names in the order they were added, duplicates and empty ones included.
class MaterSpecCollection final : public IMaterSpecCollection {
public:
    int32_t Count() const override { return static_cast<int32_t>(specs_.size()); }
    std::string Item(int32_t index) const override
    {
        check(index);
        return specs_[index];
    }
    void Add(const std::string& spec) override { specs_.push_back(spec); }
    void Delete(int32_t index) override
    {
        check(index);
        // The check must come first, since erasing at or past the end of a vector is undefined.
        specs_.erase(specs_.begin() + index);
    }
    void Clear() override { specs_.clear(); }

private:
    // Throws the same error as the task's lists, so a bad index reads alike in both.
    void check(int32_t index) const
    {
        if (index < 0 || index >= Count())
            store::throwIndexError("Material", index, Count());
    }

    std::vector<std::string> specs_;
};

}  // namespace

std::shared_ptr<IMaterSpecCollection> CoMaterSpecCollection::Create()
{
    // Each call makes a new, empty list; nothing is shared between them.
    return std::make_shared<MaterSpecCollection>();
}

}  // namespace kw
