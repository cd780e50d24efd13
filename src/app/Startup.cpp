// SPDX-License-Identifier: MIT
#include "app/Startup.h"

#include "context/AppContext.h"
#include "data/cTipporaLite.h"
#include "diagnostics/DebugLog.h"
#include "diagnostics/Procedure.h"
#include "diagnostics/SystemData.h"
#include "diagnostics/cLocalSettings.h"
#include "platform/core/FolderLock.h"
#include "platform/core/InstanceLock.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Translation.h"

#include <utility>

Startup::Startup(AppContext& context, AppData& data, InstanceLock& lock, std::function<void()> showSplash,
                 std::function<void()> soleCopy)
    : m_context(context), m_data(data), m_lock(lock), m_showSplash(std::move(showSplash)),
      m_soleCopy(std::move(soleCopy))
{}

Startup::~Startup() = default;

bool Startup::Main()
{
    Procedure p(QStringLiteral("Sub Main"), m_context.reporter);
    AppState& state = m_context.state;
    cLocalSettings localSettings(state.locale);
    cTipporaLite lottoFile(m_data, state, m_context.svc.clock, m_context.reporter);

    // A second copy ends before it touches anything, the log included: one per user, one per data folder.
    m_folderLock = std::make_unique<FolderLock>(state.dataFolder);
    if (!m_lock.acquire() || !m_folderLock->acquire())
        return false;
    if (m_soleCopy)
        m_soleCopy();
    bool windowShown = false;
    p.step([&] { m_context.svc.random.seed(MersenneRandom::clockSeed()); });
    p.step([&] { state.MessageLanguage = 1; });
    p.step([&] {
        state.WindowsDirectory = localSettings.prpWinDirectory();
        state.WindowsSystemDirectory = localSettings.prpWinSysDirectory();
    });
    p.step([&] { state.HelpFilePath = Translation::helpFile(state.helpFolder); });
    {
        // The dump reaches the disk once the splash's window has been asked for, while the window
        // manager maps it, and before anything else happens: an error box on the way writes it
        // first, and the data file is read after it.
        const DebugLog::Batch untilTheSplash(m_context.log);
        p.step(
            [&] { WriteSystemData(state.locale, state.ShortDateFormat, m_context.log, m_context.reporter); });
        p.step([&] {
            if (m_showSplash)
                m_showSplash();
            windowShown = true;
        });
    }
    p.step([&] { lottoFile.ReadLottoFile(); });
    return windowShown;
}
