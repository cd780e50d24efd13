// SPDX-License-Identifier: MIT
#pragma once

// Where the frame's close-down stands. The program may be ended (a signal, the session's end) while a
// save's error box or long work runs a loop of its own; what happens then depends on these, so they
// live together and change only through here.
class CloseDown
{
public:
    // The close-down has begun: the data file is being written or is written, the windows go.
    bool begun() const { return m_begun; }
    void begin() { m_begun = true; }
    // Ended while a loop of its own ran (a save's box, long work): the close-down follows once that
    // loop has returned.
    bool endedWhileBusy() const { return m_endedWhileBusy; }
    void endWhileBusy() { m_endedWhileBusy = true; }
    // The program is being ended: long work gives up and nothing more is asked or told.
    bool ending() const { return m_begun || m_endedWhileBusy; }

    // The data file is on disk as the close-down left it.
    bool saved() const { return m_saved; }
    void setSaved(bool saved) { m_saved = saved; }

    // The data file is being written (its error box may be open) for as long as a Writing lives.
    class Writing
    {
    public:
        explicit Writing(CloseDown& state) : m_state(state) { m_state.m_writing = true; }
        ~Writing() { m_state.m_writing = false; }
        Writing(const Writing&) = delete;
        Writing& operator=(const Writing&) = delete;

    private:
        CloseDown& m_state;
    };
    bool writing() const { return m_writing; }

    // Long work under way in a window (LongWork counts it).
    void longWorkStarts() { ++m_longWork; }
    // True when this was the last and the program was ended meanwhile: the close-down is due now.
    bool longWorkEnds()
    {
        --m_longWork;
        return m_longWork == 0 && m_endedWhileBusy;
    }
    bool inLongWork() const { return m_longWork > 0; }

private:
    bool m_begun = false;
    bool m_endedWhileBusy = false;
    bool m_saved = false;
    bool m_writing = false;
    int m_longWork = 0;
};
