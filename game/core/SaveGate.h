#pragma once

namespace Varnel
{

// The player's save as the root sees it: whether it has been read, and reading it again
// after a sign-in. The save controller registers itself when the program starts; without
// one (tests of the root alone) the save is never ready and nothing is read.
class SaveGate
{
public:
    class Save
    {
    public:
        virtual ~Save() = default;
        virtual bool Ready() const = 0;
        virtual void Load() = 0;
    };

    static void Register(Save* save) { m_Save = save; }
    static bool Ready() { return m_Save && m_Save->Ready(); }
    static void Load()
    {
        if (m_Save)
        {
            m_Save->Load();
        }
    }

private:
    inline static Save* m_Save = nullptr;
};

} // namespace Varnel
