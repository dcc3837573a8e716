package gridlight.standin;

/** Hands out the running activity in a static field, as a phone app's player class does. */
public final class HostPlayer {
    public static StandInActivity currentActivity;

    private HostPlayer() {}
}
