package com.pennant.host;

import java.util.StringJoiner;

/** What the native side has called, for the tests to read. */
public final class Calls {
    private static final StringBuilder lines = new StringBuilder();

    /** Notes the calling method's name with these arguments. */
    public static synchronized void note(Object... arguments) {
        StringJoiner line = new StringJoiner(" ", "", "\n");
        line.add(new Throwable().getStackTrace()[1].getMethodName());
        for (Object argument : arguments) line.add(String.valueOf(argument));
        lines.append(line);
    }

    /** One line for each call since the last time. */
    public static synchronized String take() {
        String taken = lines.toString();
        lines.setLength(0);
        return taken;
    }
}
