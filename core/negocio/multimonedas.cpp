#include "core/negocio/multimonedas.h"

#include "core/ajustes_empresa.h"
#include "core/db/conexion.h"

namespace morvel {

namespace {
RegistroMultimonedas& registro() {
    static RegistroMultimonedas f;
    return f;
}
}  // namespace

void instalar_registro_multimonedas(RegistroMultimonedas f) { registro() = std::move(f); }

void registrar_multimonedas_documento(const QString& modulo, const QString& tipo_doc, const QString& numero,
                                      const QString& tercero, int id_asiento, int id_mov, const QDate& fecha) {
    if (empresa().mm_activo == 0) return;
    if (!registro())
        throw ErrorBD(QStringLiteral("No está disponible el registro de montos en otras monedas"));
    registro()(modulo, tipo_doc, numero, tercero, id_asiento, id_mov, fecha);
}

}  // namespace morvel
