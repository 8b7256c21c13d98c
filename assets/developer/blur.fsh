// Averages the 5 x 5 samples around each point, the nearer ones weighing more.
precision mediump float;
uniform sampler2D u_texture;
uniform vec2 blurSize;
uniform vec4 substract;
varying vec4 v_color;
varying vec2 v_texCoord;

void main() {
    vec4 sum = vec4(0.0);
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            vec2 offset = vec2(x, y);
            vec2 weight = (3.0 - abs(offset)) / 9.0;
            sum += texture2D(u_texture, v_texCoord + offset * blurSize) * weight.x * weight.y;
        }
    }
    gl_FragColor = (sum - substract) * v_color;
}
