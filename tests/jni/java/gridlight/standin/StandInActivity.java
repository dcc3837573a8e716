package gridlight.standin;

import gridlight.host.GameCallbacks;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/**
 * Stands in for the publisher's activity in tests: records every method the game calls, answers Init
 * and GameVideo from a thread of its own after a delay, and throws from the methods it is told to.
 */
public final class StandInActivity {
    public static final String CALLBACK_OBJECT = "PANEL_TOP";

    private final long answerDelayMillis;
    private final List<String> calls = new ArrayList<>();
    private final Set<String> throwing = new HashSet<>();
    private final List<Thread> answerThreads = new ArrayList<>();
    private int answersTaken;
    private int answersRefused;
    private boolean answeredOnCallingThread;

    public StandInActivity(long answerDelayMillis) {
        this.answerDelayMillis = answerDelayMillis;
    }

    /** Makes a stand-in the running activity. */
    public static StandInActivity start(long answerDelayMillis) {
        StandInActivity activity = new StandInActivity(answerDelayMillis);
        HostPlayer.currentActivity = activity;
        return activity;
    }

    public void Init() {
        record("Init");
        answer("InitCallBack", "1");
    }

    public void OnPanelCha() {
        record("OnPanelCha");
    }

    public void ChaPing() {
        record("ChaPing");
    }

    public void GameVideo() {
        record("GameVideo");
        answer("GameVideoCallBack", null);
    }

    public void KeFu() {
        record("KeFu");
    }

    public void YinSi() {
        record("YinSi");
    }

    public synchronized void throwFrom(String method) {
        throwing.add(method);
    }

    /** The methods called so far, joined by commas. */
    public synchronized String calls() {
        return String.join(",", calls);
    }

    public synchronized int callCount() {
        return calls.size();
    }

    /** Waits until every answer has been sent; false if one still runs after the timeout. */
    public boolean awaitAnswers(long timeoutMillis) throws InterruptedException {
        List<Thread> threads;
        synchronized (this) {
            threads = new ArrayList<>(answerThreads);
        }
        for (Thread thread : threads) {
            thread.join(timeoutMillis);
            if (thread.isAlive()) {
                return false;
            }
        }
        return true;
    }

    public synchronized int answersTaken() {
        return answersTaken;
    }

    public synchronized int answersRefused() {
        return answersRefused;
    }

    public synchronized boolean answeredOnCallingThread() {
        return answeredOnCallingThread;
    }

    private synchronized void record(String method) {
        calls.add(method);
        if (throwing.contains(method)) {
            throw new IllegalStateException("the stand-in throws from " + method);
        }
    }

    private void answer(String method, String argument) {
        Thread caller = Thread.currentThread();
        Thread thread = new Thread(() -> {
            try {
                Thread.sleep(answerDelayMillis);
            } catch (InterruptedException e) {
                return;
            }
            boolean taken = GameCallbacks.send(CALLBACK_OBJECT, method, argument);
            synchronized (this) {
                if (taken) {
                    answersTaken++;
                } else {
                    answersRefused++;
                }
                answeredOnCallingThread |= Thread.currentThread() == caller;
            }
        }, "stand-in answer " + method);
        thread.setDaemon(true);
        synchronized (this) {
            answerThreads.add(thread);
        }
        thread.start();
    }
}
