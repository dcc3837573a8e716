package gridlight.host;

/**
 * How the host activity answers the game: send("PANEL_TOP", "InitCallBack", "1") from any thread.
 * The game binds send while it runs and delivers each message on its main thread, to the scene object
 * and method it names.
 */
public final class GameCallbacks {
    /** Set by the game while it listens, 0 when nobody does; guarded by this class's monitor. */
    private static long receiver;

    private GameCallbacks() {}

    /** Queues the callback for the game; false when no game is listening. The argument may be null. */
    public static native boolean send(String objectName, String methodName, String argument);
}
