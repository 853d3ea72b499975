/** Loads a library of C++ tests and runs those that match a filter inside this virtual machine. */
public class NativeTests {
    private static native int run(String filter);

    public static void main(String[] arguments) {
        System.load(arguments[0]);
        System.exit(run(arguments[1]));
    }
}
