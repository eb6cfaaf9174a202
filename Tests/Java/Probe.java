/** Makes the game call one operation of its bridge, by name, as its screens would. */
final class Probe {
    private Probe() {}

    /** The text and the number go to the operations that take one. The answer of those that ask, else false. */
    static native boolean call(String operation, String text, int number);

    /** The dialog on the screen: its text, "|" and the message pictures it shows; empty while there is none. */
    static native String dialog();
}
