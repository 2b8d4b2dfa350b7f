-- Vendral: database schema.
-- Loaded into an empty database. The file is UTF-8: load it over a utf8mb4
-- connection (mariadb --default-character-set=utf8mb4).
-- No foreign keys: policies are deleted logically and their rows stay.

-- ---------------------------------------------------------------------------
-- Access, company and parameters
-- ---------------------------------------------------------------------------

CREATE TABLE cadusuario (
  codusur   INT NOT NULL AUTO_INCREMENT,
  login     VARCHAR(50) NULL,
  senha     VARCHAR(50) NULL,           -- pbk$ hash, AES value or legacy clear text
  perfil    VARCHAR(50) NULL,           -- cadperfil.codperfil as text
  status    VARCHAR(1)  NULL,           -- only 'N' refuses the login
  depto     VARCHAR(50) NULL,
  codcaixa  INT NULL,                   -- cadbanco.codbanco
  codfunc   INT NULL,                   -- cadfunc.codfunc
  PRIMARY KEY (codusur),
  KEY ix_cadusuario_login (login)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- One rights column per menu action; 'S' grants, anything else withholds.
CREATE TABLE cadperfil (
  codperfil                 INT NOT NULL AUTO_INCREMENT,
  perfil                    VARCHAR(50) NULL,
  cadclient                 VARCHAR(1) NULL DEFAULT NULL,
  cadcorretor               VARCHAR(1) NULL DEFAULT NULL,
  CadCobertura              VARCHAR(1) NULL DEFAULT NULL,
  cadempresa                VARCHAR(1) NULL DEFAULT NULL,
  cadfuncionario            VARCHAR(1) NULL DEFAULT NULL,
  CadParametros             VARCHAR(1) NULL DEFAULT NULL,
  cadperfil                 VARCHAR(1) NULL DEFAULT NULL,
  cadramos                  VARCHAR(1) NULL DEFAULT NULL,
  cadseguradora             VARCHAR(1) NULL DEFAULT NULL,
  cadusuario                VARCHAR(1) NULL DEFAULT NULL,
  caduso                    VARCHAR(1) NULL DEFAULT NULL,
  OpBaixaComissao           VARCHAR(1) NULL DEFAULT NULL,
  OpBaixaComissCorretor     VARCHAR(1) NULL DEFAULT NULL,
  OpSeguros                 VARCHAR(1) NULL DEFAULT NULL,
  OpReciboAvulso            VARCHAR(1) NULL DEFAULT NULL,
  RelReciboComiss           VARCHAR(1) NULL DEFAULT NULL,
  RelAniversariantes        VARCHAR(1) NULL DEFAULT NULL,
  RelComissAnalitico        VARCHAR(1) NULL DEFAULT NULL,
  RelComissoesPagas         VARCHAR(1) NULL DEFAULT NULL,
  RelComissPendente         VARCHAR(1) NULL DEFAULT NULL,
  RelComissPendenteCorretor VARCHAR(1) NULL DEFAULT NULL,
  RelComissPagasCorretor    VARCHAR(1) NULL DEFAULT NULL,
  RelDesempenho             VARCHAR(1) NULL DEFAULT NULL,
  RelEvolRamo               VARCHAR(1) NULL DEFAULT NULL,
  RelEvolSeguradora         VARCHAR(1) NULL DEFAULT NULL,
  RelProdSintetico          VARCHAR(1) NULL DEFAULT NULL,
  PRIMARY KEY (codperfil)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Branches a user may work in; codfilial 0 = no branch.
CREATE TABLE cadusurfilial (
  codusurfilial INT NOT NULL AUTO_INCREMENT,
  codusur       INT NULL,
  codfilial     INT NULL,               -- cadempresa.codempresa
  PRIMARY KEY (codusurfilial),
  KEY ix_cadusurfilial_codusur (codusur)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- The brokerage; one row per company or branch.
CREATE TABLE cadempresa (
  codempresa          INT NOT NULL AUTO_INCREMENT,
  cnpj                VARCHAR(20) NULL,
  ie                  VARCHAR(25) NULL,
  dtconstituicao      DATE NULL,
  razaosocial         VARCHAR(50) NULL,
  fantasia            VARCHAR(50) NULL,
  apelido             VARCHAR(50) NULL,  -- branch short name
  endereco            VARCHAR(50) NULL,
  bairro              VARCHAR(30) NULL,
  cidade              VARCHAR(30) NULL,
  uf                  VARCHAR(2)  NULL,
  cep                 VARCHAR(13) NULL,
  telefone            VARCHAR(15) NULL,
  telefone2           VARCHAR(15) NULL,
  fax                 VARCHAR(15) NULL,
  email               VARCHAR(50) NULL,
  mensagem            VARCHAR(60) NULL,  -- printed on the receipts
  -- partners
  socio1              VARCHAR(50) NULL,
  socio2              VARCHAR(50) NULL,
  enderecosocio1      VARCHAR(50) NULL,
  enderecosocio2      VARCHAR(50) NULL,
  bairrosocio1        VARCHAR(30) NULL,
  bairrosocio2        VARCHAR(30) NULL,
  cidadesocio1        VARCHAR(30) NULL,
  cidadesocio2        VARCHAR(30) NULL,
  ufsocio1            VARCHAR(2)  NULL,
  ufsocio2            VARCHAR(2)  NULL,
  cpfsocio1           VARCHAR(15) NULL,
  cpfsocio2           VARCHAR(17) NULL,
  identidadesocio1    VARCHAR(20) NULL,
  identidadesocio2    VARCHAR(20) NULL,
  telsocio1           VARCHAR(20) NULL,
  telsocio2           VARCHAR(20) NULL,
  celsocio1           VARCHAR(20) NULL,
  celsocio2           VARCHAR(20) NULL,
  -- accounting firm and accountant
  empcont             VARCHAR(50) NULL,
  cnpjcont            VARCHAR(20) NULL,
  enderecocont        VARCHAR(50) NULL,
  numerocont          INT NULL,
  complementocont     VARCHAR(20) NULL,
  codmuni_ibge_cont   INT NULL,
  bairrocont          VARCHAR(30) NULL,
  cidadecont          VARCHAR(30) NULL,
  ufcont              VARCHAR(2)  NULL,
  cepcont             VARCHAR(12) NULL,
  telcont             VARCHAR(20) NULL,
  faxcont             VARCHAR(20) NULL,
  celcont             VARCHAR(20) NULL,
  contador            VARCHAR(50) NULL,
  crccont             VARCHAR(20) NULL,
  cpfcont             VARCHAR(15) NULL,
  identidadecont      VARCHAR(20) NULL,
  emailcont           VARCHAR(50) NULL,
  -- carried, not used by this system
  empresacont         VARCHAR(50)  NULL,
  logotipo            VARCHAR(100) NULL,
  regrecolhimento     VARCHAR(2)   NULL,
  numerador_dae       BIGINT NULL,
  contribuinteipi     VARCHAR(1)   NULL,
  substituto          VARCHAR(1)   NULL,
  PROVIN_FDI          VARCHAR(1)   NULL,
  PERC_FDI            DOUBLE NULL,
  DT_VENC_FDI         DATE NULL,
  CodTransmissorSefaz VARCHAR(20)  NULL,
  PRIMARY KEY (codempresa)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- System parameters; the first row (or the branch's row) is used.
CREATE TABLE cadparametos (
  codparametro   INT NOT NULL AUTO_INCREMENT,
  codempresa     INT NULL,
  perc_IOF       DOUBLE NULL,
  vlcustoapolice DOUBLE NULL,             -- default policy cost
  UltBackup      DATETIME NULL,
  PRIMARY KEY (codparametro),
  KEY ix_cadparametos_codempresa (codempresa)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Exit record: one row per exit or logoff; insert only.
CREATE TABLE login (
  codlogin   INT NOT NULL AUTO_INCREMENT,
  data       DATE NULL,
  hora       TIME NULL,
  codusuario INT NULL,
  usuario    VARCHAR(50)  NULL,
  tipo       VARCHAR(1)   NULL,
  ip         VARCHAR(15)  NULL,
  host       VARCHAR(255) NULL,
  PRIMARY KEY (codlogin)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Registries
-- ---------------------------------------------------------------------------

CREATE TABLE cadcliente (
  codcli            BIGINT NOT NULL AUTO_INCREMENT,
  cliente           VARCHAR(80) NULL,
  endereco          VARCHAR(50) NULL,
  bairro            VARCHAR(30) NULL,
  cidade            VARCHAR(30) NULL,
  uf                VARCHAR(2)  NULL,
  cep               VARCHAR(15) NULL,
  cpf               VARCHAR(15) NULL,
  tel1              VARCHAR(15) NULL,
  tel2              VARCHAR(15) NULL,
  tel3              VARCHAR(15) NULL,
  dtcadastro        DATE NULL,
  dtnascimento      DATE NULL,
  dtultvisita       DATE NULL,
  dtprimeiroservico DATE NULL,
  obs               VARCHAR(1000) NULL,
  cnpj              VARCHAR(20) NULL,
  ie                VARCHAR(25) NULL,
  email             VARCHAR(30) NULL,
  sexo              VARCHAR(1)  NULL,   -- 'F' or 'M'
  estadocivil       VARCHAR(10) NULL,
  rg                VARCHAR(20) NULL,
  orgexp            VARCHAR(10) NULL,
  dtemissaorg       DATE NULL,
  complemento       VARCHAR(70) NULL,
  tipofj            VARCHAR(20) NULL DEFAULT 'PESSOA FISICA',
  codfunc           INT NULL,           -- producer looking after the client
  PRIMARY KEY (codcli),
  KEY ix_cadcliente_cliente (cliente),
  KEY ix_cadcliente_nome_docs (cliente, codcli, cpf, cnpj), -- the clients' document filters in name order
  KEY ix_cadcliente_cpf (cpf, cliente),   -- the policy list by CPF reads its order from here, and the clients'
  KEY ix_cadcliente_cnpj (cnpj, cliente), -- CPF and CNPJ filters their longer prefixes
  KEY ix_cadcliente_rg (rg),
  -- the reports find a policy's client by code for its name or its existence: a narrow index rather
  -- than the whole row
  KEY ix_cadcliente_codcli_cliente (codcli, cliente)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- No two clients hold the same CPF, CNPJ or RG, as the registry window checks before saving: the
-- database refuses the second of two workstations saving one at once (the second insert into a unique
-- key waits for the first to commit, then fails as a duplicate, and its whole statement with it). The
-- triggers below keep one row here per client. A document of nothing but blanks and mask punctuation (or
-- none) is nobody's: it is NULL here, and NULLs never collide. Compared like the window's check: letter
-- case and trailing blanks ignored. A table of its own rather than generated columns of cadcliente:
-- CHECKSUM TABLE, the backup's proof, gives differing sums for the same rows of a table with generated
-- columns.
CREATE TABLE cadcliente_documento (
  codcli            BIGINT NOT NULL,
  cpf               VARCHAR(15) NULL,
  cnpj              VARCHAR(20) NULL,
  rg                VARCHAR(20) NULL,
  PRIMARY KEY (codcli),
  UNIQUE KEY uq_cadcliente_cpf (cpf),
  UNIQUE KEY uq_cadcliente_cnpj (cnpj),
  UNIQUE KEY uq_cadcliente_rg (rg)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TRIGGER tr_cadcliente_documento_insert AFTER INSERT ON cadcliente FOR EACH ROW
  INSERT INTO cadcliente_documento (codcli, cpf, cnpj, rg)
  VALUES (NEW.codcli, IF(NEW.cpf REGEXP '^[ ./_-]*$', NULL, NEW.cpf),
          IF(NEW.cnpj REGEXP '^[ ./_-]*$', NULL, NEW.cnpj), IF(NEW.rg REGEXP '^[ ./_-]*$', NULL, NEW.rg));

CREATE TRIGGER tr_cadcliente_documento_update AFTER UPDATE ON cadcliente FOR EACH ROW
  UPDATE cadcliente_documento
     SET codcli = NEW.codcli, cpf = IF(NEW.cpf REGEXP '^[ ./_-]*$', NULL, NEW.cpf),
         cnpj = IF(NEW.cnpj REGEXP '^[ ./_-]*$', NULL, NEW.cnpj), rg = IF(NEW.rg REGEXP '^[ ./_-]*$', NULL, NEW.rg)
   WHERE codcli = OLD.codcli;

CREATE TRIGGER tr_cadcliente_documento_delete AFTER DELETE ON cadcliente FOR EACH ROW
  DELETE FROM cadcliente_documento WHERE codcli = OLD.codcli;

CREATE TABLE cadseguradora (
  codseguradora        BIGINT NOT NULL AUTO_INCREMENT,
  seguradora           VARCHAR(90) NULL,
  fantasia             VARCHAR(50) NULL,
  endereco             VARCHAR(60) NULL,
  bairro               VARCHAR(50) NULL,
  uf                   VARCHAR(2)  NULL,
  cidade               VARCHAR(30) NULL,
  cep                  VARCHAR(11) NULL,
  cgc                  VARCHAR(19) NULL,  -- CNPJ
  ie                   VARCHAR(50) NULL,
  cpf                  VARCHAR(50) NULL,
  tel1                 VARCHAR(20) NULL,
  tel2                 VARCHAR(20) NULL,
  tel3                 VARCHAR(20) NULL,
  contato              VARCHAR(50) NULL,
  telcontato           VARCHAR(20) NULL,
  dtultnegocio         DATE NULL,
  ativo                VARCHAR(1)  NULL DEFAULT 'S',
  codcli               INT NULL,
  diasdepagamentoverba INT NULL,
  susep                VARCHAR(20) NULL,
  PRIMARY KEY (codseguradora),
  KEY ix_cadseguradora_seguradora (seguradora),
  KEY ix_cadseguradora_cgc (cgc)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE cadcorretor (
  codcorretor INT NOT NULL AUTO_INCREMENT,
  corretor    VARCHAR(60) NULL,
  cnpj        VARCHAR(20) NULL,
  endereco    VARCHAR(60) NULL,
  bairro      VARCHAR(20) NULL,
  cidade      VARCHAR(20) NULL,
  uf          VARCHAR(2)  NULL,
  cep         VARCHAR(20) NULL,
  PRIMARY KEY (codcorretor),
  KEY ix_cadcorretor_corretor (corretor)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Employees; recebecomissao = 'S' marks a producer.
CREATE TABLE cadfunc (
  codfunc          INT NOT NULL AUTO_INCREMENT,
  nome             VARCHAR(50) NULL,
  endereco         VARCHAR(50) NULL,
  bairro           VARCHAR(30) NULL,
  cidade           VARCHAR(30) NULL,
  cep              VARCHAR(11) NULL,
  cpf              VARCHAR(15) NULL,
  identidade       VARCHAR(20) NULL,
  ctps             VARCHAR(15) NULL,
  pis              VARCHAR(20) NULL,
  titulo           VARCHAR(20) NULL,
  reservista       VARCHAR(20) NULL,
  sro              VARCHAR(10) NULL,
  dtnascimento     DATE NULL,
  dtadmissao       DATE NULL,
  dtdemissao       DATE NULL,
  sexo             VARCHAR(1)  NULL,
  funcao           VARCHAR(50) NULL,
  dtcadastro       DATE NULL,
  comissaoespecial DOUBLE NULL DEFAULT 0,
  especial         VARCHAR(1)  NULL,
  tel1             VARCHAR(20) NULL,
  tel2             VARCHAR(20) NULL,
  tel3             VARCHAR(20) NULL,
  ativo            VARCHAR(1)  NULL DEFAULT 'S',
  recebecomissao   VARCHAR(1)  NULL DEFAULT 'N',
  perccomiss       DOUBLE NULL,
  percomiss_rcf    DOUBLE NULL,
  percomiss_app    DOUBLE NULL,
  percomiss_24hs   DOUBLE NULL,
  tipovendedor     VARCHAR(1)  NULL,
  PRIMARY KEY (codfunc),
  KEY ix_cadfunc_nome (nome),
  KEY ix_cadfunc_recebecomissao_ativo_nome (recebecomissao, ativo, nome)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE cadramos (
  codramo INT NOT NULL AUTO_INCREMENT,
  ramo    VARCHAR(30) NULL,
  PRIMARY KEY (codramo),
  KEY ix_cadramos_ramo (ramo)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE caduso (
  coduso INT NOT NULL AUTO_INCREMENT,
  uso    VARCHAR(30) NULL,
  PRIMARY KEY (coduso),
  KEY ix_caduso_uso (uso)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

CREATE TABLE cadcoberturas (
  codcobertura INT NOT NULL AUTO_INCREMENT,
  cobertura    VARCHAR(33) NULL,
  PRIMARY KEY (codcobertura),
  KEY ix_cadcoberturas_cobertura (cobertura)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Banks and cash accounts; filled from outside the program.
CREATE TABLE cadbanco (
  codbanco      INT NOT NULL AUTO_INCREMENT,
  banco         VARCHAR(50) NULL,
  agencia       VARCHAR(20) NULL,
  contacorrente VARCHAR(25) NULL,
  numbanco      VARCHAR(50) NULL,
  PRIMARY KEY (codbanco)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Policies
-- ---------------------------------------------------------------------------

-- A saved policy is never removed: deletion sets codcli = 0 and stamps
-- codcliorig, dtexclusao, hrexclusao, codusurexclusao and usurexclusao.
CREATE TABLE cadseguros (
  codseguros          INT NOT NULL AUTO_INCREMENT,
  -- identity, registration and parties
  codcli              INT NULL,
  dtcadastro          DATE NULL,
  codusur             INT NULL,
  usuario             VARCHAR(20) NULL,
  dtremessa           DATE NULL,          -- production date of the reports
  proposta            VARCHAR(20) NULL,
  numitem             INT NULL,
  apolice             INT NULL,
  codseguradora       INT NULL,
  codramo             INT NULL,
  iniciovigencia      DATE NULL,
  fimvigencia         DATE NULL,
  especie             VARCHAR(20) NULL,   -- VEICULOS, SAUDE, PREDIAL, FRANQUIA, DIVERSOS, RCO, VIDA, AERONAVE
  status              VARCHAR(1)  NULL DEFAULT 'P',  -- P pending, E issued, C cancelled, I in default
  obs                 VARCHAR(200) NULL,
  -- vehicle
  marca               VARCHAR(20)  NULL,
  tipo                VARCHAR(100) NULL,
  anofabricacao       INT NULL,
  modelo              INT NULL,
  uso                 INT NULL,           -- caduso.coduso; aircraft use for AERONAVE
  chassi              VARCHAR(30) NULL,
  placa               VARCHAR(10) NULL,
  capacidade          INT NULL,
  portas              INT NULL,
  combustivel         VARCHAR(30) NULL,
  cambio              VARCHAR(20) NULL DEFAULT _utf8mb4'MECÂNICO',  -- introducer: right whatever the client charset
  acessorio           VARCHAR(1)  NULL DEFAULT 'N',
  acessorio1          VARCHAR(25) NULL,
  acessorio2          VARCHAR(25) NULL,
  acessorio3          VARCHAR(25) NULL,
  acessorio4          VARCHAR(25) NULL,
  cobertura_vidros    VARCHAR(10) NULL DEFAULT 'NENHUMA',
  arcondicionado      VARCHAR(1)  NULL,
  direcaohidraulica   VARCHAR(1)  NULL,
  bco_couro           VARCHAR(1)  NULL,
  freioabs            VARCHAR(1)  NULL,
  AirBag_passageiro   VARCHAR(1)  NULL,
  AirBag_motorista    VARCHAR(1)  NULL,
  travaeletrica       VARCHAR(1)  NULL,
  vidroeletrico       VARCHAR(1)  NULL,
  cobertura           VARCHAR(40) NULL DEFAULT 'COMPREENSIVA',
  -- insured amounts, premiums and deductibles (vehicle)
  iscasco             VARCHAR(20) NULL,   -- free text
  rcf_dm              DOUBLE NULL,
  rcf_dp              DOUBLE NULL,
  app_morte           DOUBLE NULL,
  app_inv             DOUBLE NULL,
  dmh                 DOUBLE NULL,
  premio_auto         DOUBLE NULL,
  premio_acess        DOUBLE NULL,
  premio_rcf          DOUBLE NULL,
  premio_app          DOUBLE NULL,
  premio_24hs         DOUBLE NULL,
  premio_DMH          DOUBLE NULL,
  franquia_auto       DOUBLE NULL,
  franquia_acess      DOUBLE NULL,
  franquia_carroc     DOUBLE NULL,
  franquia_equipam    DOUBLE NULL,
  bonus_auto          DOUBLE NULL,
  bonus_rcf_dm        DOUBLE NULL,
  bonus_rcf_dp        DOUBLE NULL,
  -- premium summary and payment plan
  premio_liq_auto     DOUBLE NULL,
  premio_liq_acess    DOUBLE NULL,
  premio_liq_rcf      DOUBLE NULL,
  premio_liq_app      DOUBLE NULL,
  premio_liq_24hs     DOUBLE NULL,
  premio_liq_total    DOUBLE NULL,        -- base of every commission
  desconto            DOUBLE NULL,
  adic_fracionamento  DOUBLE NULL,
  custo_apolice       DOUBLE NULL,
  iof                 DOUBLE NULL,
  premio_total        DOUBLE NULL,
  vl_entrada          DOUBLE NULL,
  dtentrada           DATE NULL,
  vl_parcelas         DOUBLE NULL,
  qt_parcelas         INT NULL,
  -- risk address and insured good (kinds other than vehicle)
  risco_endereco      VARCHAR(60)  NULL,
  risco_bairro        VARCHAR(40)  NULL,
  risco_cep           VARCHAR(12)  NULL,
  risco_cidade        VARCHAR(30)  NULL,
  risco_uf            VARCHAR(2)   NULL,
  bemsegurado         VARCHAR(100) NULL,
  -- aircraft
  TipoAeronave        VARCHAR(20) NULL,
  ModelAeronave       VARCHAR(30) NULL,
  AnoFabAeronave      VARCHAR(4)  NULL,
  PesoMaxAeronave     DOUBLE NULL,
  PesoBagagens        DOUBLE NULL,
  QtTripulante        INT NULL,
  QtPassageiros       INT NULL,
  QtColos             INT NULL,
  Projeto             VARCHAR(60) NULL,
  UtilidadeAeronave   VARCHAR(40) NULL,
  -- producers, broker, commission flags, brokerage settlement
  codfunc1            INT NULL,
  codfunc2            INT NULL,
  codfunc3            INT NULL,
  codfunc4            INT NULL,
  lanc_comiss1        VARCHAR(1) NULL,
  lanc_comiss2        VARCHAR(1) NULL,
  lanc_comiss3        VARCHAR(1) NULL,
  lanc_comiss4        VARCHAR(1) NULL,
  codcorretor1        INT NULL,
  lanc_comiss_corr1   VARCHAR(1) NULL,
  parcelado           VARCHAR(1) NULL DEFAULT 'N',  -- N open, S receipt recorded, Q settled
  -- logical deletion
  dtexclusao          DATE NULL,
  hrexclusao          TIME NULL,
  codcliorig          INT NULL,
  codusurexclusao     INT NULL,
  usurexclusao        VARCHAR(50) NULL,
  PRIMARY KEY (codseguros),
  UNIQUE KEY uq_cadseguros_proposta_item (proposta, numitem),
  KEY ix_cadseguros_codcli (codcli, dtcadastro),  -- a client's policies in the list's order
  KEY ix_cadseguros_codseguradora (codseguradora),
  KEY ix_cadseguros_codramo (codramo),
  KEY ix_cadseguros_codcorretor1 (codcorretor1),
  KEY ix_cadseguros_codfunc1 (codfunc1),
  KEY ix_cadseguros_codfunc2 (codfunc2),
  KEY ix_cadseguros_codfunc3 (codfunc3),
  KEY ix_cadseguros_codfunc4 (codfunc4),
  KEY ix_cadseguros_dtremessa (dtremessa),
  KEY ix_cadseguros_iniciovigencia (iniciovigencia),
  -- the renewals list: the policies whose cover ends in a period with every column it filters, joins and
  -- shows, and a client's policies by insurer and line with their cover, for the renewed test
  KEY ix_cadseguros_renovacao (fimvigencia, codcli, codseguradora, codramo, codfunc1, codfunc2, codfunc3, codfunc4,
                               apolice, premio_liq_total),
  KEY ix_cadseguros_cliente_renovacao (codcli, codseguradora, codramo, iniciovigencia, fimvigencia),
  -- the production report over a period of remittance or of start of cover: every column it filters,
  -- joins and sums, so that a period is read from the index alone
  KEY ix_cadseguros_remessa_producao (dtremessa, codcorretor1, codseguradora, codramo, codcli, premio_liq_total),
  KEY ix_cadseguros_vigencia_producao (iniciovigencia, codcorretor1, codseguradora, codramo, codcli, premio_liq_total),
  -- the performance analysis over a period of remittance: the insurer and the premium parts it lists and sums
  KEY ix_cadseguros_remessa_desempenho (dtremessa, codseguradora, premio_total, premio_24hs, premio_acess, premio_app,
                                        premio_auto, premio_DMH),
  KEY ix_cadseguros_placa (placa, dtcadastro),     -- the policy list's orders by plate,
  KEY ix_cadseguros_chassi (chassi, dtcadastro),   -- chassis
  KEY ix_cadseguros_apolice (apolice, dtcadastro), -- and policy number
  KEY ix_cadseguros_apolice_remessa (apolice, dtremessa), -- the brokerage settlement list in policy-number order
  KEY ix_cadseguros_status (status)
  -- proposta lookups use uq_cadseguros_proposta_item
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Coverage items of a policy (kinds other than vehicle).
CREATE TABLE segurosistens (
  coditens     INT NOT NULL AUTO_INCREMENT,
  codseguros   INT NULL,
  codcobertura INT NULL,
  vlcobertura  DOUBLE NULL,
  vlis         DOUBLE NULL,
  premio       DOUBLE NULL,
  taxa         DOUBLE NULL,
  PRIMARY KEY (coditens),
  UNIQUE KEY uq_segurosistens_seguro_cobertura (codseguros, codcobertura),
  KEY ix_segurosistens_codcobertura (codcobertura)
  -- codseguros lookups use uq_segurosistens_seguro_cobertura
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Dependents of a life policy (the column is codseguro, singular).
CREATE TABLE cadsegurosdependentes (
  coddependente INT NOT NULL AUTO_INCREMENT,
  codseguro     INT NULL,
  nome          VARCHAR(80) NULL,
  PRIMARY KEY (coddependente),
  KEY ix_cadsegurosdependentes_codseguro (codseguro)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- ---------------------------------------------------------------------------
-- Receivables and commissions
-- ---------------------------------------------------------------------------

-- Instalments of a policy: parcela '0' is the entry, '1'..'n' the monthly ones.
-- The commission columns default to 0: generation leaves them unwritten on
-- the monthly rows and a base of 0 means no base yet.
CREATE TABLE contasreceber (
  codrec           BIGINT NOT NULL AUTO_INCREMENT,
  codseguros       INT NULL,
  codcli           INT NULL,
  parcela          VARCHAR(50) NULL,
  vlliq            DOUBLE NULL,
  dtfaturamento    DATE NULL,
  dtvencimento     DATE NULL,
  codusur          INT NULL,
  nomeusur         VARCHAR(50) NULL,
  codcorretor      INT NULL,
  vlbasecomissao   DOUBLE NULL DEFAULT 0,
  perccomiss       DOUBLE NULL DEFAULT 0,
  perrcf           DOUBLE NULL DEFAULT 0,
  percapp          DOUBLE NULL DEFAULT 0,
  perc24hs         DOUBLE NULL DEFAULT 0,
  vlcomissao       DOUBLE NULL DEFAULT 0,
  dtvenccomissao   DATE NULL,
  dtquitacao       DATE NULL,             -- null while open
  dtpagcomissao    DATE NULL,
  historico        VARCHAR(100) NULL,
  vlcomissaopaga   DOUBLE NULL,
  diferencacomiss  DOUBLE NULL,
  dtpagdifcomissao DOUBLE NULL,           -- a number despite the name
  PRIMARY KEY (codrec),
  KEY ix_contasreceber_codseguros (codseguros, vlcomissao), -- a policy's brokerage commission, from the index
  KEY ix_contasreceber_codcli (codcli),
  KEY ix_contasreceber_dtvencimento (dtvencimento),
  KEY ix_contasreceber_dtquitacao (dtquitacao),
  KEY ix_contasreceber_dtvenccomissao (dtvenccomissao)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Producer commission entries; pending while dtpagamento is null.
CREATE TABLE comissao_produtor (
  codcomiss      INT NOT NULL AUTO_INCREMENT,
  codfunc        INT NULL,
  codseguros     INT NULL,
  parcela        INT NULL,
  dtvencimento   DATE NULL,
  dtpagamento    DATE NULL,
  vlbasecomissao DOUBLE NULL,
  percomiss      DOUBLE NULL,
  perrcf         DOUBLE NULL,
  perapp         DOUBLE NULL,
  per24hs        DOUBLE NULL,
  vlcomissao     DOUBLE NULL,
  codusur        INT NULL,
  usuario        VARCHAR(20) NULL,
  PRIMARY KEY (codcomiss),
  KEY ix_comissao_produtor_codseguros (codseguros),
  -- the commission reports, from a policy to its commission rows: producer, payment and amounts read
  -- from the index
  KEY ix_comissao_produtor_seguro_func (codseguros, codfunc, dtpagamento, vlcomissao, vlbasecomissao),
  KEY ix_comissao_produtor_codfunc_dtpagamento (codfunc, dtpagamento, dtvencimento), -- a producer's pending entries by due date
  KEY ix_comissao_produtor_dtvencimento (dtvencimento),
  KEY ix_comissao_produtor_dtpagamento (dtpagamento, dtvencimento) -- every pending entry by due date
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;

-- Brokerage commission received from the insurer: parcela 0 is the receipt
-- at settlement, 1..n further agreed instalments (pending while dtpagamento
-- is null).
CREATE TABLE comissao_corretor (
  codcomissao           BIGINT NOT NULL AUTO_INCREMENT,
  codcli                INT NULL,
  codseguros            INT NULL,
  apolice               VARCHAR(22) NULL,
  codcorretor           INT NULL,
  codusuario            INT NULL,
  usuario               VARCHAR(30) NULL,
  dtgeracao             DATE NULL,
  parcela               INT NULL,
  dtvencimento          DATE NULL,
  vlcomissaoreal        DOUBLE NULL,
  vlcomissao            DOUBLE NULL,
  vlrecebido            DOUBLE NULL,
  dtpagamento           DATE NULL,
  codusuariorecebimento INT NULL,
  usuariorecebimento    VARCHAR(30) NULL,
  PRIMARY KEY (codcomissao),
  KEY ix_comissao_corretor_codseguros (codseguros),
  KEY ix_comissao_corretor_codcorretor (codcorretor),
  KEY ix_comissao_corretor_dtvencimento (dtvencimento),
  KEY ix_comissao_corretor_dtpagamento (dtpagamento)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
